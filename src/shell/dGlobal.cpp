#include "shell/dGlobal.h"

#include <QFile>
#include <QHash>

// Q_INIT_RESOURCE declares a function: it must stand outside any namespace.
static void LoadImageResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(fMainImages);
        return true;
    }();
    (void)loaded;
}

namespace {

// The icon of a picture in the resources, made once; null when there is no such picture.
QIcon CachedIcon(QHash<int, QIcon>& cache, int key, const QString& path)
{
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        LoadImageResources();
        it = cache.insert(key, QFile::exists(path) ? QIcon(path) : QIcon());
    }
    return *it;
}

} // namespace

QIcon TdmGlobal::Image(int imageIndex, bool large)
{
    static QHash<int, QIcon> cache;
    return CachedIcon(cache, imageIndex * 2 + (large ? 1 : 0),
                      QStringLiteral(":/explorer/images/%1/%2.png").arg(large ? "large" : "small").arg(imageIndex));
}

QIcon TdmGlobal::ToolImage(int imageIndex)
{
    static QHash<int, QIcon> cache;
    return CachedIcon(cache, imageIndex, QStringLiteral(":/explorer/images/tool/%1.png").arg(imageIndex));
}

QPixmap TdmGlobal::StateImage(int stateIndex)
{
    LoadImageResources();
    QPixmap pm;
    if (stateIndex > 0)
        pm.load(QStringLiteral(":/explorer/images/state/%1.png").arg(stateIndex));
    return pm;
}

QPixmap TdmGlobal::Logo(bool large)
{
    LoadImageResources();
    return QPixmap(large ? QStringLiteral(":/explorer/images/logo-large.png")
                         : QStringLiteral(":/explorer/images/logo.png"));
}
