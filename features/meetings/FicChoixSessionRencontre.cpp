/*
 * Fills two combo boxes from the shared current session and class, and writes the user's choice
 * back to that shared state before refreshing the displays. Filling the sessions also fills the
 * classes, since the classes offered depend on the current session. The vectors behind the combos
 * turn a row into a record number, so they are rebuilt together with the rows. A flag held while
 * filling keeps the combos' own index signals from being taken for a choice.
 */
#include "features/meetings/FicChoixSessionRencontre.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinClasse.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

namespace RSR = WinSessionRencontre;
using Traduction::Traduire;

const Traduction::TTexte TextesChoixSession[] = {
    {"FicChoixSessionRencontreSession", "Session :"},
    {"FicChoixSessionRencontreClasse", "Classe :"},
    {"FicChoixSessionRencontreDu", "du"},
    {"FicChoixSessionRencontreToutesLesClasses", "Toutes les classes"},
};

// Called last by both handlers, once the session and the class filter agree, because the displays
// are refreshed from that shared state.
void ActualiserChoix() {
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

}  // namespace

TFIcheChoixSessionRencontre::TFIcheChoixSessionRencontre(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FIcheChoixSessionRencontre"));
  PanelChoixSession = new QWidget(this);
  PanelChoixSession->setObjectName(QStringLiteral("PanelChoixSession"));
  LabelSession = new QLabel(VersQString(Traduire("FicChoixSessionRencontreSession")), PanelChoixSession);
  LabelSession->setObjectName(QStringLiteral("LabelSession"));
  ComboSession = new QComboBox(PanelChoixSession);
  ComboSession->setObjectName(QStringLiteral("ComboSession"));
  LabelClasse = new QLabel(VersQString(Traduire("FicChoixSessionRencontreClasse")), PanelChoixSession);
  LabelClasse->setObjectName(QStringLiteral("LabelClasse"));
  ComboClasse = new QComboBox(PanelChoixSession);
  ComboClasse->setObjectName(QStringLiteral("ComboClasse"));
  connect(ComboSession, &QComboBox::currentIndexChanged, this,
          [this](int i) { ComboSessionClick(i); });
  connect(ComboClasse, &QComboBox::currentIndexChanged, this,
          [this](int i) { ComboClasseClick(i); });
  RemplirComboSession();
}

void TFIcheChoixSessionRencontre::RemplirComboSession() {
  // Clearing, adding the first row and setting the index can each emit currentIndexChanged.
  // Without the flag, adding the first row would make the first session current.
  remplissage_ = true;
  sessions_ = WinAffSessionRencontre::SessionsDansLOrdre();
  ComboSession->clear();
  // Stays -1, no row selected, when the current session is not among those listed.
  int courant = -1;
  for (std::size_t i = 0; i < sessions_.size(); ++i) {
    const TSessionRencontre& s = RSR::Unite().Vue()[sessions_[i]];
    std::string t = s.Libelle.str();
    t += " ";
    t += Traduire("FicChoixSessionRencontreDu");
    t += " ";
    t += FormatDateTime("dd/mm/yyyy", s.Jour);
    ComboSession->addItem(VersQString(t));
    if (sessions_[i] == RSR::SessionRencontreCourante()) courant = static_cast<int>(i);
  }
  ComboSession->setCurrentIndex(courant);
  // Released before the call because RemplirComboClasse raises and releases the same flag itself.
  remplissage_ = false;
  RemplirComboClasse();
}

void TFIcheChoixSessionRencontre::RemplirComboClasse() {
  remplissage_ = true;
  // A class that left the session is no longer the filter either.
  WinAffRencontre::VerifierClasseRencontreCourante();
  classes_.clear();
  WinRelationClasseSessionRencontre::ParcourirClassesDeLaSessionRencontre(
      RSR::SessionRencontreCourante(), [&] {
        classes_.push_back(WinClasse::Unite().NumeroCourant());
        return false;
      });
  // Pairs sort by name, then by number for classes that share a name. classes_ is then rebuilt in
  // that order so that it follows the rows.
  std::vector<std::pair<std::string, std::uint32_t>> tri;
  for (const std::uint32_t c : classes_) tri.emplace_back(WinClasse::Unite().Vue()[c].Nom.str(), c);
  std::sort(tri.begin(), tri.end());
  classes_.clear();
  ComboClasse->clear();
  ComboClasse->addItem(VersQString(Traduire("FicChoixSessionRencontreToutesLesClasses")));
  int courant = 0;
  for (const auto& [nom, c] : tri) {
    classes_.push_back(c);
    ComboClasse->addItem(VersQString(nom));
    // The size after the push is the row number: the first class is row 1, since row 0 stands for
    // all the classes.
    if (c == WinAffRencontre::ClasseRencontreCourante()) courant = static_cast<int>(classes_.size());
  }
  ComboClasse->setCurrentIndex(courant);
  remplissage_ = false;
}

void TFIcheChoixSessionRencontre::ComboSessionClick(int index) {
  if (remplissage_ || index < 0 || index >= static_cast<int>(sessions_.size())) return;
  const std::uint32_t session = sessions_[static_cast<std::size_t>(index)];
  if (session == RSR::SessionRencontreCourante()) return;
  RSR::SessionRencontreCourante() = session;
  // The sessions list's selection is reduced to the session chosen here, so that the list and the
  // combo designate the same one.
  TListeNumeros& s = WinAffichage::InfosListe(WinAffRencontre::GenreSessions).Selection;
  Traces::ViderListe(s);
  Traces::InsererTrie(session, s);
  // Reset before the class combo is refilled, so that the refill does not look for the class
  // chosen under the former session.
  WinAffRencontre::ClasseRencontreCourante() = 0;
  WinAffichage::EtatAffichages.SessionRencontre = true;
  RemplirComboClasse();
  ActualiserChoix();
}

void TFIcheChoixSessionRencontre::ComboClasseClick(int index) {
  if (remplissage_ || index < 0) return;
  // Row 0 gives 0, no class filter; row 3 gives classes_[2].
  const std::uint32_t classe =
      index == 0 || index > static_cast<int>(classes_.size()) ? 0 : classes_[static_cast<std::size_t>(index - 1)];
  if (classe == WinAffRencontre::ClasseRencontreCourante()) return;
  WinAffRencontre::ClasseRencontreCourante() = classe;
  ActualiserChoix();
}

void TFIcheChoixSessionRencontre::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PanelChoixSession->setGeometry(0, 0, width(), height());
  const QFontMetrics fm(font());
  const int h = 22;
  const int l1 = fm.horizontalAdvance(LabelSession->text()) + 4;
  const int l2 = fm.horizontalAdvance(LabelClasse->text()) + 4;
  // With a width of 300 and a height of 60, each line has 30 pixels: the controls, 22 high, start
  // at 4 and 34. The class combo stops at 160 pixels.
  if (width() < LargeurUneLigne) {
    // Two lines: the labels at the left, both combos after the wider one.
    const int l = std::max(l1, l2);
    const int c = std::max(0, width() - l - 15);
    const int y1 = std::max(0, (height() / 2 - h) / 2);
    const int y2 = y1 + height() / 2;
    LabelSession->setGeometry(5, y1, l, h);
    ComboSession->setGeometry(10 + l, y1, c, h);
    LabelClasse->setGeometry(5, y2, l, h);
    ComboClasse->setGeometry(10 + l, y2, std::min(c, 160), h);
    return;
  }
  const int y = std::max(0, (height() - h) / 2);
  // The 30 pixels taken off cover the margins and gaps; the combos share the rest 3 to 2. At width
  // 500 with labels of 60 and 50, 360 remain: 216 for the session, 144 for the class.
  const int reste = std::max(0, width() - l1 - l2 - 30);
  LabelSession->setGeometry(5, y, l1, h);
  ComboSession->setGeometry(10 + l1, y, reste * 3 / 5, h);
  LabelClasse->setGeometry(ComboSession->geometry().right() + 10, y, l2, h);
  ComboClasse->setGeometry(LabelClasse->geometry().right() + 5, y, reste * 2 / 5, h);
}

namespace FicChoixSessionRencontre {
void Initialiser() { Traduction::AjouterTextes(TextesChoixSession); }
}  // namespace FicChoixSessionRencontre

}  // namespace zem
