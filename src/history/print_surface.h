#pragma once
// The printer as the grid printout draws on it: the calls of the program's
// drawing surface (user scale in millimetres from the printable area's top-left
// corner, CurrentX/CurrentY, Print, TextWidth/TextHeight, the font, the draw
// width, Line, NewPage, EndDoc) and the page orientation. Printer_Print_Surface
// draws on a QPrinter (a printer of the system or a PDF file).
#include <QFont>
#include <QPainter>
#include <QString>

class QPrinter;

namespace history {

class Print_Surface {
public:
    virtual ~Print_Surface() = default;

    // Set before the first drawing of the document.
    virtual void setLandscape(bool landscape) = 0;
    virtual bool Landscape() const = 0;
    // The printable area in the user scale.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    double CurrentX = 0;
    double CurrentY = 0;

    virtual QString FontName() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual double FontSize() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual bool FontBold() const = 0;
    virtual void setFontBold(bool on) = 0;
    virtual bool FontItalic() const = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual bool FontUnderline() const = 0;
    virtual void setFontUnderline(bool on) = 0;
    // Line width in device pixels.
    virtual int DrawWidth() const = 0;
    virtual void setDrawWidth(int pixels) = 0;

    // The text's top-left corner at CurrentX/CurrentY; then CurrentY moves down
    // one text height and CurrentX back to 0.
    virtual void Print(const QString& text) = 0;
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
    // A line in the fore colour (black) of the draw width.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
};

class Printer_Print_Surface : public Print_Surface {
public:
    explicit Printer_Print_Surface(QPrinter& printer);
    ~Printer_Print_Surface() override;

    void setLandscape(bool landscape) override;
    bool Landscape() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    QString FontName() const override { return m_font.family(); }
    void setFontName(const QString& name) override { m_font.setFamily(name); }
    double FontSize() const override { return m_font.pointSizeF(); }
    void setFontSize(double points) override { m_font.setPointSizeF(points); }
    bool FontBold() const override { return m_font.bold(); }
    void setFontBold(bool on) override { m_font.setBold(on); }
    bool FontItalic() const override { return m_font.italic(); }
    void setFontItalic(bool on) override { m_font.setItalic(on); }
    bool FontUnderline() const override { return m_font.underline(); }
    void setFontUnderline(bool on) override { m_font.setUnderline(on); }
    int DrawWidth() const override { return m_drawWidth; }
    void setDrawWidth(int pixels) override { m_drawWidth = pixels < 1 ? 1 : pixels; }

    void Print(const QString& text) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void Line(double x1, double y1, double x2, double y2) override;
    void NewPage() override;
    void EndDoc() override;

private:
    QPainter& painter();
    double mmToDevice(double mm) const;

    QPrinter& m_printer;
    QPainter m_painter;
    QFont m_font;
    int m_drawWidth = 1;
};

}  // namespace history
