#pragma once
// The program's bitmaps, looked up by name ("F05", "S405", "D12", "W24", "JUMP", "LOGO" ...).
// Each is drawn once, on first use, and kept. A name without a picture of its own (picture
// set 00, a world type above 2, a misspelling) gives a grey picture with a question mark, in
// the size its kind would have.
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <string>

namespace corvane {

class Pictures {
public:
    static constexpr int kSets = 27;

    // The provider the windows share; its pictures are dropped before the application object goes.
    static Pictures& shared();

    // Names are matched without regard to case ("0ArrowUp" is "0ARROWUP").
    QPixmap get(const QString& name);
    QPixmap get(const std::string& name) { return get(QString::fromStdString(name)); }
    QPixmap get(const char* name) { return get(QString::fromUtf8(name)); }
    int cachedCount() const { return cache_.size(); }
    void clear() { cache_.clear(); }

    static QString normalized(const QString& name);
    static bool exists(const QString& name);    // has a picture of its own
    static QStringList allNames();              // every name with a picture of its own
    static QSize sizeOf(const QString& name);   // size of the picture get() gives
    static QImage render(const QString& name);  // draws without caching (neutral when unknown)
    static QImage neutral(QSize size);

private:
    QHash<QString, QPixmap> cache_;
};

// Pictures::shared().get(name)
QPixmap Picture(const std::string& name);

}  // namespace corvane
