/*
 * Builds a modal About box in code: a bold centred heading, the model picture scaled to 480 pixels
 * wide, a release line, and a default OK button that accepts the dialog. The form filters OK's own
 * key presses, so a hidden chord can replace the release line with a longer build line.
 */
#include "dialogs/about/TAboutForm.h"

#include "panel/PanelArtwork.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About QSX-5100-XT Module"));
    setModal(true);

    Heading = new QLabel(QStringLiteral("Korvane QSX-5100-XT Management Module"), this);
    Heading->setObjectName(QStringLiteral("ProductName"));
    QFont bold = Heading->font();
    bold.setBold(true);
    Heading->setFont(bold);
    Heading->setAlignment(Qt::AlignCenter);

    Version = new QLabel(QStringLiteral("Release Version 1.21"), this);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setAlignment(Qt::AlignCenter);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    // scaledToWidth keeps the aspect ratio, so only the width is fixed.
    ProgramIcon->setPixmap(KvFrontPanelPixmap().scaledToWidth(480, Qt::SmoothTransformation));
    ProgramIcon->setAlignment(Qt::AlignCenter);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // The filter sees key presses only while OK has the focus, which is why the constructor ends
    // by giving OK the focus.
    OKButton->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addWidget(ProgramIcon);
    layout->addWidget(Version);
    layout->addWidget(OKButton, 0, Qt::AlignCenter);
    OKButton->setFocus();
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == OKButton && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::ShiftModifier;
        // Masking with the chord requires both Ctrl and Shift to be held and ignores any extra
        // modifier, such as Alt.
        if (key->key() == Qt::Key_F12 && (key->modifiers() & chord) == chord) {
            Version->setText(QStringLiteral("Release Version 1.21R05(Build 2010/3/10)"));
            // Returning true consumes the key press, so the button never receives it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
