#include "app/startup.h"

#include "desktop/translations.h"
#include "model/toolkit.h"

#include <QApplication>

void configureApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Zeigerdiplom"));
    configureToolkit();
    installQtTranslations(app);
}
