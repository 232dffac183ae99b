// Picture box with a persistent image (the canvas): all drawing goes into the canvas, which the
// box shows whenever it repaints; tests read its pixels. The canvas has the box's size in pixels.
//
//   Picture (the base picture) is what Cls() leaves: the canvas filled with BackColor and the
//   picture at its natural size in the top-left corner. Setting Picture or BackColor clears too.
//   ForeColor and DrawWidth (pixels) are the pen of every drawing operation.
//   MoveToEx / LineTo work in pixels of the canvas and keep the pen position (as GDI does);
//   DrawLine and PaintPicture take twips of the box.
//
// A sweep that draws many segments holds one painter for all of them:
//   { PictureBox::PaintSession hold(Picture1[ch]); for (k ...) Plot(k); }   // or BeginPaint/EndPaint
// Without it every operation opens and closes its own painter.
#pragma once

#include "ui/control.h"

#include <QImage>
#include <QPoint>
#include <memory>

class QPainter;

class PictureBox : public Control {
public:
    explicit PictureBox(QWidget* parent);
    ~PictureBox() override;

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    int16_t DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int16_t pixels);

    void Cls();
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);
    void DrawLine(double x1, double y1, double x2, double y2);
    // Returns the previous pen position.
    QPoint MoveToEx(int x, int y);
    void LineTo(int x, int y);
    QPoint PenPosition() const { return pen_; }

    void BeginPaint();
    void EndPaint();
    class PaintSession {
    public:
        explicit PaintSession(PictureBox& box) : box_(box) { box_.BeginPaint(); }
        ~PaintSession() { box_.EndPaint(); }
        PaintSession(const PaintSession&) = delete;
        PaintSession& operator=(const PaintSession&) = delete;

    private:
        PictureBox& box_;
    };

    const QImage& Canvas() const { return canvas_; }
    // The colour integer of canvas pixel (x, y).
    uint32_t PixelColor(int x, int y) const;

protected:
    void ApplyColors() override;
    void Resized() override;

private:
    template <class Draw>
    void Paint(Draw draw);
    void OpenPainter();
    void ClosePainter();
    void SetupPen(QPainter& painter) const;

    QImage canvas_;
    QImage picture_;
    int16_t drawWidth_ = 1;
    QPoint pen_;
    std::unique_ptr<QPainter> painter_;
    int holdDepth_ = 0;
    uint32_t clearedWith_;
};
