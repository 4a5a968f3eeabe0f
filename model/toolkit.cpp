#include "model/toolkit.h"

#include "model/fonts.h"

#include <QApplication>
#include <QStyleFactory>

void configureToolkit()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFontSubstitutions();
}
