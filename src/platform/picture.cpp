#include "platform/picture.h"
#include "platform/kept_picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <mutex>
#include <vector>

namespace platform {

// A text of a vector drawing, drawn by the painter itself: Qt SVG turns texts
// into outlines, which on paper and in PDF files are large, slow to write and
// no longer text. (Not file-local: the picture's data, which is not, holds them.)
struct Svg_Text {
    QString text;
    double x = 0, y = 0;  // the baseline's start, in the drawing's units
    QString family;
    double size = 12;
    int weight = 400;
    bool italic = false;
    QColor colour = Qt::black;
    QTransform transform;
    QFont font;  // made once at the load, of a fixed pixel size the drawing scales
};

// Texts are drawn in fonts of this pixel size, scaled to each text's size.
constexpr double kSvgFontPixels = 100;

namespace {

QTransform svgTransform(const QString& value) {
    static const QRegularExpression matrix(
        R"(matrix\(\s*([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)\s*\))");
    const QRegularExpressionMatch m = matrix.match(value);
    if (!m.hasMatch()) return {};
    return QTransform(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble(), m.captured(5).toDouble(), m.captured(6).toDouble());
}

// The plain texts of a drawing with the attributes they inherit from their
// groups; false when the drawing has a text this reading does not cover (then
// Qt SVG draws every text).
bool readSvgTexts(const QByteArray& bytes, std::vector<Svg_Text>& texts) {
    QXmlStreamReader xml(bytes);
    std::vector<Svg_Text> inherited{Svg_Text{}};
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            if (inherited.size() > 1) inherited.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const bool group = xml.name() == QLatin1String("g"), text = xml.name() == QLatin1String("text");
        if (!group && !text) continue;
        Svg_Text t = inherited.back();
        const QXmlStreamAttributes a = xml.attributes();
        if (a.hasAttribute("font-family")) t.family = a.value("font-family").toString();
        if (a.hasAttribute("font-size")) t.size = a.value("font-size").toDouble();
        if (a.hasAttribute("font-weight")) t.weight = a.value("font-weight").toInt();
        if (a.hasAttribute("font-style")) t.italic = a.value("font-style") == QLatin1String("italic");
        if (a.hasAttribute("fill") && a.value("fill") != QLatin1String("none")) t.colour = QColor(a.value("fill").toString());
        if (a.hasAttribute("transform")) t.transform = svgTransform(a.value("transform").toString()) * t.transform;
        if (group) {
            inherited.push_back(t);
            continue;
        }
        if (a.hasAttribute("text-anchor") || a.hasAttribute("dx") || t.size <= 0) return false;
        t.x = a.value("x").toDouble();
        t.y = a.value("y").toDouble();
        t.text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml.hasError()) return false;
        t.font = QFont(t.family);
        t.font.setPixelSize(static_cast<int>(kSvgFontPixels));
        t.font.setWeight(static_cast<QFont::Weight>(t.weight));
        t.font.setItalic(t.italic);
        texts.push_back(t);
    }
    return !xml.hasError();
}

}  // namespace

// A raster file is read whole at its load, its size taken from its header, and
// decoded the first time its pixels are wanted: a window loads pictures for pages
// that may never be shown. Any thread may ask for the pixels.
struct Picture::Data {
    QString name;
    QSize size;
    QByteArray format;  // the file's suffix, as a hint to the reader
    mutable std::mutex decoding;
    mutable QByteArray bytes;  // the file, until decoded
    mutable QImage image;
    mutable bool decoded = false;
    std::unique_ptr<QSvgRenderer> svg;
    std::vector<Svg_Text> texts;

    QImage decode(QByteArray file) const {
        if (file.isEmpty()) return {};
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.setAutoTransform(false);
        return reader.read();
    }
    // Decoded once and kept; the file's bytes go.
    const QImage& decodedImage() const {
        const std::lock_guard<std::mutex> lock(decoding);
        if (!decoded) {
            image = decode(bytes);
            bytes = QByteArray();
            decoded = true;
        }
        return image;
    }
    // Decoded afresh and not kept while nobody had them decoded; else the kept image.
    QImage imageToDrawOn() const {
        QByteArray file;
        {
            const std::lock_guard<std::mutex> lock(decoding);
            if (decoded) return image;
            file = bytes;
        }
        return decode(file);
    }
};

Picture Picture::Load(const QString& path, Decode decode) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    auto data = std::make_shared<Data>();
    data->name = path;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QByteArray bytes = file.readAll();
        if (readSvgTexts(bytes, data->texts)) {
            static const QRegularExpression textElement(R"(<text\b[^>]*>[\s\S]*?</text>)");
            bytes = QString::fromUtf8(bytes).remove(textElement).toUtf8();
        } else {
            data->texts.clear();
        }
        data->svg = std::make_unique<QSvgRenderer>(bytes);
        if (!data->svg->isValid()) return {};
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        data->bytes = file.readAll();
        data->format = QFileInfo(path).suffix().toLower().toLatin1();
        QBuffer buffer(&data->bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, data->format);
        reader.setAutoTransform(false);
        if (decode == Decode::OnFirstUse && reader.canRead()) data->size = reader.size();
        // Decoded at once unless asked otherwise: a file whose header tells no size too.
        if (!data->size.isValid()) {
            if (data->decodedImage().isNull()) return {};
            data->size = data->image.size();
        }
    }
    Picture p;
    p.data_ = std::move(data);
    return p;
}

Picture Picture::FromImage(const QImage& image, const QString& name) {
    if (image.isNull()) return {};
    auto data = std::make_shared<Data>();
    data->name = name;
    data->image = image;
    data->decoded = true;
    data->size = image.size();
    Picture p;
    p.data_ = std::move(data);
    return p;
}

namespace {

// The file as it stands: its size, its inode (a file written anew under the
// name is another) and its time of change to the nanosecond.
struct File_Stamp {
    qint64 size = -1, inode = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const File_Stamp&) const = default;
};

bool fileStamp(const QString& path, File_Stamp& stamp) {
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0) return false;
    stamp = {file.st_size, static_cast<qint64>(file.st_ino), file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
    return true;
}

struct Kept_File {
    QString path;
    File_Stamp stamp;
    Picture picture;
};
constexpr size_t kKeptPictures = 12;
std::mutex keeping;
std::vector<Kept_File> keptFiles;

Picture keptOf(const QString& path, const File_Stamp& stamp) {
    const std::lock_guard<std::mutex> lock(keeping);
    for (const Kept_File& k : keptFiles)
        if (k.path == path && k.stamp == stamp) return k.picture;
    return {};
}

}  // namespace

Picture Kept_Picture(const QString& path) {
    File_Stamp stamp;
    if (!fileStamp(path, stamp)) return {};
    if (Picture kept = keptOf(path, stamp); !kept.IsNull()) return kept;
    const Picture picture = Picture::Load(path);
    if (picture.IsNull()) return picture;
    const std::lock_guard<std::mutex> lock(keeping);
    std::erase_if(keptFiles, [&](const Kept_File& k) { return k.path == path; });
    if (keptFiles.size() >= kKeptPictures) keptFiles.erase(keptFiles.begin());
    keptFiles.push_back({path, stamp, picture});
    return picture;
}

Picture Kept_Picture_If_Kept(const QString& path) {
    File_Stamp stamp;
    return fileStamp(path, stamp) ? keptOf(path, stamp) : Picture();
}

bool Picture::IsVector() const { return data_ && data_->svg; }

QString Picture::Name() const { return data_ ? data_->name : QString(); }

QSize Picture::PixelSize() const {
    if (!data_) return {};
    return data_->svg ? data_->svg->defaultSize() : data_->size;
}

const QImage& Picture::Image() const {
    static const QImage none;
    return data_ ? data_->decodedImage() : none;
}

QImage Picture::Image_To_Draw_On() const { return data_ && !data_->svg ? data_->imageToDrawOn() : QImage(); }

void Picture::Draw(QPainter& painter, const QRectF& target) const {
    if (!data_) return;
    if (data_->svg) {
        data_->svg->render(&painter, target);
        if (data_->texts.empty()) return;
        const QRectF box = data_->svg->viewBoxF();
        if (box.width() <= 0 || box.height() <= 0) return;
        painter.save();
        QTransform toTarget;
        toTarget.translate(target.x(), target.y());
        toTarget.scale(target.width() / box.width(), target.height() / box.height());
        toTarget.translate(-box.x(), -box.y());
        painter.setTransform(toTarget, true);
        const QTransform drawing = painter.transform();
        // Fonts of a fixed pixel size, scaled to the text's size; the font and pen
        // set only where they change (a background's captions share a few).
        const QFont* font = nullptr;
        QColor colour;
        for (const Svg_Text& t : data_->texts) {
            painter.setTransform(t.transform * drawing);
            painter.scale(t.size / kSvgFontPixels, t.size / kSvgFontPixels);
            if (!font || !(*font == t.font)) {
                painter.setFont(t.font);
                font = &t.font;
            }
            if (t.colour != colour || !colour.isValid()) {
                painter.setPen(t.colour);
                colour = t.colour;
            }
            painter.drawText(QPointF(t.x, t.y) * (kSvgFontPixels / t.size), t.text);
        }
        painter.restore();
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, data_->decodedImage());
    painter.restore();
}

}  // namespace platform
