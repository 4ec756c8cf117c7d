// frmCredits: the credits scroller.
#pragma once

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/picturebox.h"

#include <QString>
#include <cstdint>

class frmCredits : public platform::Form {
    Q_OBJECT
public:
    frmCredits();
    static frmCredits* get();
    static frmCredits* current();

    static constexpr int kClientWidth = 530;
    static constexpr int kClientHeight = 351;
    static constexpr int kScrollIntervalMs = 25;

    void Form_Load() override;
    void PrintText(const QString& Text);
    void tmrCredits_Timer();

    // The window's own surface, which the credits are copied onto.
    platform::PictureBox* picScreen = nullptr;
    // The invisible surface the whole text is drawn on first.
    platform::PictureBox* picCredits = nullptr;
    platform::Timer tmrCredits;

    QString strLine;
    std::int32_t lngScrollX = 0;
    std::int32_t lngScrollY = 0;
    std::int32_t lngCreditsWidth = 0;
    std::int32_t lngCreditsHeight = 0;
    int intLineHeight = 0; // height of one line of text in the surface's font, in pixels
    bool blnCompleted = false;

protected:
    void Form_Unload(bool& cancel) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showCompleted();
    static frmCredits* s_instance;
};
