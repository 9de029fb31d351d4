/*
 * Shows a waiting window with a message and, on request, a progress bar, a trace of lines and an
 * interrupt button. The constructor stacks the chosen parts from top to bottom and fixes the
 * window's size from the result. Progress is brought to a percentage before it reaches the gauge.
 * When the work is over, AttendreFermeture reveals the close button and holds the caller until it
 * is clicked.
 */
#include "ui/skin/XeEcranPatience.h"

#include <QEventLoop>
#include <QScrollBar>

#include <vector>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {

namespace {

const Traduction::TTexte TextesXeEcranPatience[] = {
    {"XeEcranPatienceFermer", "Fermer"},
};

constexpr int LargeurEcran = 440;

TXePatienceOptions OptionsEcran(bool AvecJauge, bool AvecInterruption) {
  TXePatienceOptions o{XePOChiffreProgression};
  // The progress figure is dropped along with the gauge.
  if (!AvecJauge) o = {};
  if (AvecInterruption) o.Inclure(XePOAvecInterruption);
  return o;
}

}  // namespace

TFichePatience::TFichePatience(QWidget* owner, const TXebsSkinData* Skin, const std::string& Titre,
                               const std::string& Message, bool AvecJauge, bool AvecInterruption,
                               bool AvecTrace, const std::string& TraceEnTete)
    : TXeCustomPatience(owner, Message, OptionsEcran(AvecJauge, AvecInterruption), Skin),
      BoutonFermer(new TXebsSkinButton(Client())) {
  setObjectName(QStringLiteral("FichePatience"));
  TXeSkinFormArrondie::SetCaption(Titre);
  const int l = LargeurEcran - 20;
  LabelMessage->setGeometry(10, 8, l, 36);
  LabelInfoProgression->setGeometry(10, 44, l, 16);
  // y is the top of the next part. With gauge and trace it goes from 46 to 70 to 256, where the
  // buttons go, and the client height is 289; with neither, the buttons stay at 46 and the height
  // is 79.
  int y = 46;
  Jauge->setVisible(AvecJauge);
  if (AvecJauge) {
    Jauge->setGeometry(10, y, l, 16);
    y += 24;
  }
  if (AvecTrace) {
    LabelTrace = new QLabel(VersQString(TraceEnTete), Client());
    LabelTrace->setObjectName(QStringLiteral("LabelTrace"));
    LabelTrace->setGeometry(10, y, l, 16);
    Trace = new TXeSkinMemo(Client());
    Trace->setObjectName(QStringLiteral("Trace"));
    Trace->SetReadOnly(true);
    Trace->setGeometry(10, y + 18, l, 160);
    y += 18 + 168;
  }
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  BoutonFermer->SetCaption(Traduction::Traduire("XeEcranPatienceFermer"));
  BoutonFermer->resize(100, 25);
  BoutonFermer->hide();
  if (BoutonInterrompre) BoutonInterrompre->resize(100, 25);
  hauteurBoutons_ = y;
  PlacerBoutons();
  // The size limits are lifted first, because Qt would hold the new size within them; setFixedSize
  // then locks the result.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  SetClientSize(LargeurEcran, y + 33);
  setFixedSize(size());
  if (AvecJauge) SetPourcentage(0);
}

void TFichePatience::PlacerBoutons() {
  // The buttons shown, centred side by side.
  std::vector<QWidget*> boutons;
  // isHidden tells whether the button itself was hidden; isVisible would also be false for as long
  // as the window is not shown. The interrupt button may be null.
  for (QWidget* b : {static_cast<QWidget*>(BoutonInterrompre), static_cast<QWidget*>(BoutonFermer)})
    if (b && !b->isHidden()) boutons.push_back(b);
  // Each button takes 100 and a gap of 4, the last gap being given back. One button starts at 170;
  // two start at 118 and 222, leaving 118 on either side.
  int x = (LargeurEcran - static_cast<int>(boutons.size()) * 104 + 4) / 2;
  for (QWidget* b : boutons) {
    b->move(x, hauteurBoutons_);
    x += 104;
  }
}

void TFichePatience::SetMessage(const std::string& Message) {
  LabelMessage->setText(VersQString(Message));
}

void TFichePatience::SetProgression(std::int32_t Position) {
  // Avoids a division by zero while no maximum is known.
  if (Maximum == 0) return;
  // Multiplied in 64 bits, as a position of 30,000,000 times 100 exceeds 32 bits. The division
  // truncates: 1 out of 3 gives 33.
  SetPourcentage(static_cast<std::int32_t>(static_cast<std::int64_t>(Position) * 100 / Maximum));
}

void TFichePatience::SetPourcentage(std::int32_t Pourcentage) {
  SetValeurMax(100);
  SetValeur(Pourcentage);
  Jauge->setFormat(QStringLiteral("%p %"));
}

void TFichePatience::AjouterTrace(const std::string& Ligne) {
  // A window made without a trace ignores the line.
  if (!Trace) return;
  Trace->AjouterLigne(Ligne);
  // Scrolls to the end so that the latest line stays in view.
  Trace->verticalScrollBar()->setValue(Trace->verticalScrollBar()->maximum());
}

void TFichePatience::AttendreFermeture() {
  BoutonFermer->show();
  BoutonFermer->setEnabled(true);
  // Comes after show(), since PlacerBoutons leaves out hidden buttons.
  PlacerBoutons();
  // Listened to before the window shows: showing it handles the events
  // waiting, among which may be a click of the button.
  QEventLoop boucle;
  // Quitting a loop that has not started has no effect, so a click handled during Afficher is
  // remembered here; otherwise exec would wait for a click on a window already hidden.
  bool ferme = false;
  const auto connexion =
      connect(BoutonFermer, &QAbstractButton::clicked, &boucle, [this, &boucle, &ferme] {
        ferme = true;
        Masquer();
        boucle.quit();
      });
  if (!isVisible()) Afficher();
  if (!ferme) boucle.exec();
  // The handler refers to local variables of this call, so it must not stay connected after the
  // return.
  disconnect(connexion);
}

namespace XeEcranPatience {

std::unique_ptr<TFichePatience> CreerFichePatience(const TXebsSkinData* Skin,
                                                   const std::string& Titre,
                                                   const std::string& Message, bool AvecJauge,
                                                   bool AvecInterruption, bool AvecTrace,
                                                   const std::string& TraceEnTete) {
  // The caller owns the window through the returned pointer and must keep it for as long as the
  // window is needed.
  return std::make_unique<TFichePatience>(FenetreDeRattachement(), Skin, Titre, Message,
                                          AvecJauge, AvecInterruption, AvecTrace, TraceEnTete);
}

void Initialiser() { Traduction::AjouterTextes(TextesXeEcranPatience); }

}  // namespace XeEcranPatience
}  // namespace zem
