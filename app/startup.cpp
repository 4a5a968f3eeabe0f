#include "startup.h"

#include "app/desktop/translations.h"
#include "app/model/toolkit.h"

#include <QApplication>

void configureApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Zeigerdiplom"));
    configureToolkit();
    installQtTranslations(app);
}
