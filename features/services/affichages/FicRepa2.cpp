/*
 * Shows how far a distribution run has got and lets the user stop it. The run's steps are called
 * while the window is up and see it only as a progression: they start a gauge, advance it, and ask
 * whether the run is cancelled. The button interrupts nothing by itself; it raises a flag that
 * stops the run once the steps read it. The model reaches the window through a function pointer
 * set at initialisation and cleared at the end.
 */
#include "features/services/affichages/FicRepa2.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

constexpr int BordPatience = 10, LargeurPatience = 320, HauteurLabelPatience = 18,
              HauteurJaugePatience = 16;

}  // namespace

TPatienterRepartition::TPatienterRepartition(std::uint8_t genre, QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("PatienterRepartition"));
  SetXeSkinData(Habillage(0));
  SetCaption(Traduire(genre == 0 ? "FicRepa2SimulationCours" : "FicRepa2RepartitionCours"));
  QWidget* c = Client();
  int y = BordPatience;
  // Adds a label with its gauge under it and moves y down by 18 + 16 + 10 = 44 pixels. The first
  // label is at 10 and its gauge at 30, the second label at 54, and after four steps the button
  // lands at 186. The widgets come back through references, so each call fills two members.
  const auto etape = [&](const char* nomLabel, const char* nomJauge, const char* cle,
                         QLabel*& label, QProgressBar*& jauge) {
    label = new QLabel(VersQString(Traduire(cle)), c);
    label->setObjectName(QLatin1String(nomLabel));
    const int largeur = LargeurPatience - 2 * BordPatience;
    label->setGeometry(BordPatience, y, largeur, HauteurLabelPatience);
    jauge = new QProgressBar(c);
    jauge->setObjectName(QLatin1String(nomJauge));
    jauge->setTextVisible(true);
    jauge->setGeometry(BordPatience, y + HauteurLabelPatience + 2, largeur, HauteurJaugePatience);
    y += HauteurLabelPatience + HauteurJaugePatience + 10;
  };
  etape("LabelGenerationCours", "JaugeGenerationCours", "FicRepa2GenerationCours",
        LabelGenerationCours, JaugeGenerationCours);
  etape("LabelAnalyseEnseignements", "JaugeAnalyseEnseignements", "FicRepa2AnalyseEnseignements",
        LabelAnalyseEnseignements, JaugeAnalyseEnseignements);
  etape("LabelAnalysePartitions", "JaugeAnalysePartitions", "FicRepa2AnalysePartitions",
        LabelAnalysePartitions, JaugeAnalysePartitions);
  etape("LabelGenerationPartitions", "JaugeGenerationPartitions", "FicRepa2GenerationPartitions",
        LabelGenerationPartitions, JaugeGenerationPartitions);
  BoutonAnnuler = new TXebsSkinButton(c);
  BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  BoutonAnnuler->SetCaption(Traduire("FicRepa2Annuler"));
  const int lb = std::max(BoutonAnnuler->sizeHint().width(), 80);
  const int hb = std::max(BoutonAnnuler->sizeHint().height(), 22);
  BoutonAnnuler->setGeometry((LargeurPatience - lb) / 2, y, lb, hb);
  QObject::connect(BoutonAnnuler, &QAbstractButton::clicked, this,
                   [this] { BoutonAnnulerClick(); });
  SetClientSize(LargeurPatience, y + hb + BordPatience);
}

// The gauge number picks the widget; an unknown number gives null, which Commencer and Avancer
// turn into doing nothing.
QLabel* TPatienterRepartition::Label(int jauge) const {
  switch (jauge) {
    case WinRepar::JaugeGenerationCours: return LabelGenerationCours;
    case WinRepar::JaugeAnalyseEnseignements: return LabelAnalyseEnseignements;
    case WinRepar::JaugeAnalysePartitions: return LabelAnalysePartitions;
    case WinRepar::JaugeGenerationPartitions: return LabelGenerationPartitions;
    default: return nullptr;
  }
}

QProgressBar* TPatienterRepartition::Jauge(int jauge) const {
  switch (jauge) {
    case WinRepar::JaugeGenerationCours: return JaugeGenerationCours;
    case WinRepar::JaugeAnalyseEnseignements: return JaugeAnalyseEnseignements;
    case WinRepar::JaugeAnalysePartitions: return JaugeAnalysePartitions;
    case WinRepar::JaugeGenerationPartitions: return JaugeGenerationPartitions;
    default: return nullptr;
  }
}

// The loop uses the widgets without a null test, so the four gauge constants of WinRepar must be
// exactly 0 to 3. As showing the window resets the gauges, Commencer has to come after the show.
void TPatienterRepartition::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // Every step greyed and empty until it starts.
  for (int j = 0; j < 4; ++j) {
    Label(j)->setEnabled(false);
    Jauge(j)->setRange(0, 100);
    Jauge(j)->setValue(0);
  }
}

void TPatienterRepartition::Commencer(int jauge, std::int32_t maximum) {
  QLabel* l = Label(jauge);
  QProgressBar* g = Jauge(jauge);
  if (!l || !g) return;
  l->setEnabled(true);
  // A range of 0 to 0 would turn a QProgressBar into a busy indicator, so a step with nothing to
  // count gets 0 to 1 and stays empty.
  g->setRange(0, std::max(maximum, 1));
  g->setValue(0);
}

void TPatienterRepartition::Avancer(int jauge) {
  // Capped at the maximum: with a maximum of 3, a fourth call leaves the gauge at 3.
  if (QProgressBar* g = Jauge(jauge)) g->setValue(std::min(g->value() + 1, g->maximum()));
}

void TPatienterRepartition::BoutonAnnulerClick() {
  // Once confirmed, the cancellation is final for this window and the question is not asked again.
  // After a "no", the next click asks it again.
  if (annule_) return;
  if (VclDialogue::AfficherMessage(true, Traduire("FicRepa2ConfirmezAnnulation"), {},
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes)
    annule_ = true;
}

namespace FicRepa2 {

void ExecuterAvecPatienceRepartition(
    std::uint8_t genre,
    const std::function<void(WinRepar::TProgressionRepartition& progression)>& etapes) {
  TPatienterRepartition fenetre(genre, FenetreDeRattachement());
  // Shown without a modal loop: the steps run inside this call, and the window dies with it.
  // Events are processed once first so that the window is painted before the work begins.
  fenetre.show();
  QApplication::processEvents();
  etapes(fenetre);
  fenetre.hide();
}

void Initialiser() {
  WinRepar::ServicesProgression.ExecuterAvecPatienceRepartition = &ExecuterAvecPatienceRepartition;
}

// Empties the whole structure, not just the pointer set by Initialiser.
void Finaliser() { WinRepar::ServicesProgression = {}; }

}  // namespace FicRepa2
}  // namespace zem
