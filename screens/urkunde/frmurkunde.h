// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/programscreen.h"
#include "settings/storedkeys.h"

#include <optional>

// The certificate: the background picture with the child's name and points on it. Anyone may
// print it; in edit mode, after the teacher password, the two texts can be dragged, given
// another font, and their layout stored.
class FrmUrkunde : public ProgramScreen
{
public:
    explicit FrmUrkunde(ProgramContext &program);
    const ScreenDesign &design() const override;

    // Both live for the whole run; leaving the screen ends edit mode, the selection stays.
    qint16 EditierModus = 0;
    qint16 AktivesLabel = 0;

    void cmdLabel_Click(int Index);
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void cmdEdit_Click();
    void cmdSchrift_Click();
    void cmdSpeichern_Click();
    void cmdDrucken_Click();
    void cmdBeenden_Click();

    // The buttons in the order printing hides and shows them.
    static const QStringList &buttonsInPrintOrder();

protected:
    void connectHandlers() override;
    void Form_Load() override;
    void Form_FrameClose() override;

private:
    float readPosition(const QString &key, double defaultValue) const;
    static float positionOf(const std::optional<QString> &stored, double defaultValue);
    // The Left from its key, as the edge the alignment beside it in the same file names.
    void placeLeft(Control &text, const StoredKeys::NumberKey &left, const StoredKeys::TextKey &alignment) const;
    float readFontSize(const StoredKeys::NumberKey &key) const;
    QString readFace(const StoredKeys::TextKey &key) const;
};
