// Picture box with a persistent image (the canvas): all drawing goes into the canvas, which the
// box shows whenever it repaints; tests read its pixels. The canvas has the box's size in pixels.
//
//   Picture (the base picture) is what Cls() leaves: the canvas filled with BackColor and the
//   picture at its natural size in the top-left corner. Setting Picture or BackColor clears too.
//   ForeColor and DrawWidth (pixels) are the pen of every drawing operation.
//   MoveToEx / LineTo work in pixels of the canvas and keep the pen position (as GDI does);
//   DrawLine and PaintPicture take twips of the box.
//
// Lines one or two pixels wide in an opaque colour, plain clears and unscaled pictures are written
// straight into the canvas's pixels (the same pixels a painter would set); everything else goes
// through a painter. A clear is written when the canvas is next read or drawn on, together with
// a picture drawn over it first. A sweep that draws many segments holds the box:
//   { PictureBox::PaintSession hold(Picture1[ch]); for (k ...) Plot(k); }   // or BeginPaint/EndPaint
// The box then repaints once, when the hold ends, and a painter opened for a painted operation
// stays open for the next one until a direct write or the end of the hold closes it. Without a
// hold every operation repaints the box and a painter lives for one operation.
#pragma once

#include "ui/control.h"

#include <QImage>
#include <QPoint>
#include <memory>

class QPainter;
struct PixelCanvas;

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

    const QImage& Canvas() const;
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
    // The canvas's pixels for writing them directly; closes a held painter first.
    PixelCanvas CanvasPixels();
    void ForgetPixels() const { heldPixels_ = nullptr; }
    void Settle() const;
    void WriteClear(const QImage* over, QPoint at) const;
    void ClearSpan(uint32_t* row, int y, int from, int to) const;
    bool ClearsDirectly(const QColor& back) const;
    bool CopiesDirectly(const QImage& picture) const;
    QRgb PenPixel();
    void DrawSegment(QPoint from, QPoint to);
    void Repaint();

    mutable QImage canvas_;
    // canvas_'s pixels while the box is held, fetched once for all the direct writes of the hold;
    // forgotten whenever the canvas may be shared, detached, painted on or replaced.
    mutable uint32_t* heldPixels_ = nullptr;
    // A clear not yet written into canvas_ (never while a painter is open), and its back colour.
    mutable bool clearPending_ = false;
    uint32_t clearPixel_ = 0;
    QImage picture_;
    int16_t drawWidth_ = 1;
    QPoint pen_;
    std::unique_ptr<QPainter> painter_;
    int holdDepth_ = 0;
    uint32_t clearedWith_;
    uint32_t penPixelOf_ = 0x80000000u;  // the ForeColor penPixel_ holds (never a system colour)
    QRgb penPixel_ = 0;
};
