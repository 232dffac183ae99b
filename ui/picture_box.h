// Picture box with a persistent image (the canvas): all drawing goes into the canvas, which the
// box shows whenever it repaints; tests read its pixels. The canvas has the box's size in pixels
// at the device pixel ratio of the box's screen (Ratio(), the widget's devicePixelRatioF()).
//
//   Picture (the base picture) is what Cls() leaves: the canvas filled with BackColor and the
//   picture at its natural size in the top-left corner. Setting Picture or BackColor clears too.
//   ForeColor and DrawWidth (pixels) are the pen of every drawing operation.
//   MoveToEx / LineTo work in pixels of the canvas and keep the pen position (as GDI does);
//   DrawLine and PaintPicture take twips of the box.
//
// Every operation takes pixels (or twips) whatever the ratio. At a ratio other than 1 the canvas
// has that many device pixels a pixel and a painter at that ratio draws: a one-pixel line is one
// device pixel thin and runs along its true path (DrawLine's twips are not rounded to pixels), a
// wider pen keeps its width in pixels, a drawn picture (ui/drawn_picture.h) is drawn again at the
// ratio and a plain one is blown up. Canvas() and PixelColor() still read pixel (x, y): the device
// pixel where a one-pixel line at (x, y) lies. When the ratio changes (the window moves to another
// screen) the box draws its canvas again at the new one, from what it has drawn since the last
// clear; where it has not kept that (only 1x screens when the drawing began, or a very long
// drawing) it blows the canvas's pixels up to the new ratio until the next clear. DrawLine holds
// its ends to the pixel range TwipsToPixels holds them to at every ratio.
//
// At a ratio of 1, lines one or two pixels wide in an opaque colour, plain clears and unscaled
// pictures are written straight into the canvas's pixels (the same pixels a painter would set);
// everything else goes through a painter. A clear is written when the canvas is next read or
// drawn on, together with a picture drawn over it first. A sweep that draws many segments holds
// the box:
//   { PictureBox::PaintSession hold(Picture1[ch]); for (k ...) Plot(k); }   // or BeginPaint/EndPaint
// The box then repaints once, when the hold ends, and a painter opened for a painted operation
// stays open for the next one until a direct write or the end of the hold closes it. Without a
// hold every operation repaints the box and a painter lives for one operation.
#pragma once

#include "ui/control.h"

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <memory>
#include <vector>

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

    double Ratio() const { return ratio_; }
    // The canvas in pixels: itself at a ratio of 1, else pixel (x, y) read from the device pixels.
    const QImage& Canvas() const;
    // The canvas in device pixels, as the box shows it.
    const QImage& DeviceCanvas() const;
    // The colour integer of canvas pixel (x, y).
    uint32_t PixelColor(int x, int y) const;
    // The operations the record of the drawing since the last clear has room for.
    std::size_t RecordCapacity() const { return drawn_.capacity(); }

protected:
    void ApplyColors() override;
    void Resized() override;

private:
    friend class PictureBoxWidget;
    // One operation since the last clear, kept to draw it again at another ratio: a segment in
    // pixels with its pen, or (picture not null) a picture at its target.
    struct Drawn {
        QLineF line;
        uint32_t colour = 0;
        int16_t width = 0;
        QImage picture;
        QRect target;
    };

    template <class Draw>
    void Paint(Draw draw);
    void OpenPainter();
    void ClosePainter();
    void SetupPen(QPainter& painter) const;
    void SetupPen(QPainter& painter, uint32_t colour, int16_t width) const;
    void FillCanvas(QPainter& painter, const QColor& colour) const;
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
    void PaintSegment(const QLineF& line);
    void DrawPictureAt(const QImage& picture, const QRect& target);
    void PaintPictureAt(QPainter& painter, const QImage& picture, const QImage& shown, const QRect& target) const;
    void Repaint();

    QSize DeviceSize() const;
    // Follows the widget's device pixel ratio, drawing the canvas again when it changed.
    void FollowRatio();
    void Redraw(const QImage& before, double beforeRatio);
    void Replay();
    void ShowOn(QPainter& painter);
    void StartRecord();
    void RecordSegment(const QLineF& line);
    void RecordPicture(const QImage& picture, const QRect& target);
    void StopRecord();
    void ForgetRecord();

    mutable QImage canvas_;
    mutable QImage logical_;  // Canvas() at a ratio other than 1
    QSize size_{0, 0};        // the box's size in pixels
    double ratio_ = 1;
    // canvas_'s pixels while the box is held, fetched once for all the direct writes of the hold;
    // forgotten whenever the canvas may be shared, detached, painted on or replaced.
    mutable uint32_t* heldPixels_ = nullptr;
    // A clear not yet written into canvas_ (never while a painter is open), and its back colour.
    mutable bool clearPending_ = false;
    uint32_t clearPixel_ = 0;
    QImage picture_;
    QImage base_;  // picture_ at ratio_: what a clear leaves in the top-left corner
    int16_t drawWidth_ = 1;
    QPoint pen_;
    std::unique_ptr<QPainter> painter_;
    int holdDepth_ = 0;
    uint32_t clearedWith_;
    uint32_t penPixelOf_ = 0x80000000u;  // the ForeColor penPixel_ holds (never a system colour)
    QRgb penPixel_ = 0;
    // Everything drawn since the last clear while recording_, which is on wherever the ratio can
    // change (a screen not at 1) until the drawing grows too long.
    bool recording_ = false;
    std::vector<Drawn> drawn_;
};
