/*
 * Runs a modal dialog that edits one council session through a working record, edition_. The
 * constructor opens the record, builds the controls, fills them from it and then connects the
 * handlers. A handler changes the record and, for the step and the frame, refills the controls
 * from it, so the screen follows the record. The flag remplissage_ tells cells written by the code
 * from cells typed by the user. Leaving the dialog passes through done, which hands the record to
 * FermerEditionSession unless the file is open for consultation.
 */
#include "features/councils/ecrans/FicSessi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinPreference.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

namespace AS = WinAffSessionConseil;
namespace HS = WinHoraireSession;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicSessiTitreCaption", "Horaires de la session"},
    {"FicSessiGroupBoxHoraire", "Pas horaire"},
    {"FicSessiBtn10Minute", "10 minutes"},
    {"FicSessiBtn15Minute", "15 minutes"},
    {"FicSessiBtn30Minute", "30 minutes"},
    {"FicSessi1Heure", "1 heure"},
    {"FicSessiGroupBoxDebutSession", "Début de la session"},
    {"FicSessiGroupBoxDureePlage", "Durée de la plage horaire"},
    {"FicSessiGroupBoxDureeSession", "Conseils"},
    {"FicSessiBtnFermer", "Fermer"},
    {"FicSessiSansRepercussion", "Sans répercussion sur les horaires suivants"},
    {"FicSessiSaisieHoraires", "Saisie des horaires"},
    {"FicSessiDureeParDefaut", "Durée par défaut"},
    {"FicSessiNbMaxConseils", "Conseils simultanés au plus"},
    {"FicSessiHintNbMaxConseils",
     "Nombre maximum de conseils qui se tiennent en même temps (- : sans limite)"},
    {"FicSessiHoraireIncomplet", "Des horaires de la session ne sont pas saisis."},
    {"FicSessiVoulezVousSaisir", "Voulez-vous les saisir ?"},
    {"FicSessiDebutPlace", "Début"},
    {"FicSessiFinPlace", "Fin"},
};

// Holds a borrowed pointer: the dialog lives on the stack of OuvrirFicheSession, which sets the
// pointer just before exec and clears it just after. Returning a reference to the static lets that
// function assign it.
TFicheSession*& Courante() {
  static TFicheSession* f = nullptr;
  return f;
}

QString T(const char* cle) { return VersQString(Traduire(cle)); }

}  // namespace

// The record is opened before any control exists because the fill reads it. Focus 0 is passed on
// as the creation flag; the other values serve to pick the control that takes the keyboard at the
// end.
TFicheSession::TFicheSession(QWidget* parent, std::uint32_t session, int focus)
    : QDialog(parent), focus_(focus) {
  setObjectName(QStringLiteral("FicheSession"));
  setWindowTitle(T("FicSessiTitreCaption"));
  AS::OuvrirEditionSession(session, focus == 0, edition_);
  const bool consultation = WinFichier::EnConsultation();

  auto* principal = new QHBoxLayout(this);
  auto* gauche = new QVBoxLayout();
  principal->addLayout(gauche);

  auto* groupePas = new QGroupBox(T("FicSessiGroupBoxHoraire"), this);
  groupePas->setObjectName(QStringLiteral("GroupBoxHoraire"));
  auto* vPas = new QVBoxLayout(groupePas);
  // The last argument counts places in an hour, 60 divided by the step in minutes: 10 minutes
  // gives 6, 15 gives 4, 30 gives 2. The connection is on clicked, which setChecked does not emit,
  // so ActiverPas can tick a button without coming back through BtnMinuteClic.
  const auto bouton = [&](QRadioButton*& b, const QString& nom, const char* cle, std::int32_t n) {
    b = new QRadioButton(T(cle), groupePas);
    b->setObjectName(nom);
    vPas->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this, n] { BtnMinuteClic(n); });
  };
  bouton(Btn10Minute, QStringLiteral("Btn10Minute"), "FicSessiBtn10Minute", 6);
  bouton(Btn15Minute, QStringLiteral("Btn15Minute"), "FicSessiBtn15Minute", 4);
  bouton(Btn30Minute, QStringLiteral("Btn30Minute"), "FicSessiBtn30Minute", 2);
  bouton(Btn1Heure, QStringLiteral("Btn1Heure"), "FicSessi1Heure", 1);
  gauche->addWidget(groupePas);

  auto* groupeDebut = new QGroupBox(T("FicSessiGroupBoxDebutSession"), this);
  groupeDebut->setObjectName(QStringLiteral("GroupBoxDebutSession"));
  auto* vDebut = new QVBoxLayout(groupeDebut);
  ComboDebutSession = new QComboBox(groupeDebut);
  ComboDebutSession->setObjectName(QStringLiteral("ComboDebutSession"));
  vDebut->addWidget(ComboDebutSession);
  gauche->addWidget(groupeDebut);

  auto* groupePlage = new QGroupBox(T("FicSessiGroupBoxDureePlage"), this);
  groupePlage->setObjectName(QStringLiteral("GroupBoxDureePlage"));
  auto* vPlage = new QVBoxLayout(groupePlage);
  ComboDureeSession = new QComboBox(groupePlage);
  ComboDureeSession->setObjectName(QStringLiteral("ComboDureeSession"));
  vPlage->addWidget(ComboDureeSession);
  gauche->addWidget(groupePlage);

  auto* groupeConseils = new QGroupBox(T("FicSessiGroupBoxDureeSession"), this);
  groupeConseils->setObjectName(QStringLiteral("GroupBoxDureeSession"));
  auto* g = new QGridLayout(groupeConseils);
  auto* label1 = new QLabel(T("FicSessiDureeParDefaut"), groupeConseils);
  label1->setObjectName(QStringLiteral("Label1"));
  ComboDureeConseil = new QComboBox(groupeConseils);
  ComboDureeConseil->setObjectName(QStringLiteral("ComboDureeConseil"));
  auto* labelMax = new QLabel(T("FicSessiNbMaxConseils"), groupeConseils);
  labelMax->setObjectName(QStringLiteral("LabelNbMaxConseils"));
  labelMax->setToolTip(T("FicSessiHintNbMaxConseils"));
  PanelNbMaxConseils = new QLineEdit(groupeConseils);
  PanelNbMaxConseils->setObjectName(QStringLiteral("PanelNbMaxConseils"));
  PanelNbMaxConseils->setMaxLength(3);
  PanelNbMaxConseils->setValidator(new QIntValidator(0, 999, PanelNbMaxConseils));
  // No limit shows as "-".
  PanelNbMaxConseils->setPlaceholderText(QStringLiteral("-"));
  PanelNbMaxConseils->setToolTip(T("FicSessiHintNbMaxConseils"));
  g->addWidget(label1, 0, 0);
  g->addWidget(ComboDureeConseil, 0, 1);
  g->addWidget(labelMax, 1, 0);
  g->addWidget(PanelNbMaxConseils, 1, 1);
  gauche->addWidget(groupeConseils);
  gauche->addStretch();
  BtnFermer = new QPushButton(T("FicSessiBtnFermer"), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  gauche->addWidget(BtnFermer);

  auto* groupeHoraires = new QGroupBox(T("FicSessiSaisieHoraires"), this);
  groupeHoraires->setObjectName(QStringLiteral("GroupBoxHoraires"));
  auto* vHoraires = new QVBoxLayout(groupeHoraires);
  // The labels hold for every day of the session: the first weekday of the
  // school year stands for them.
  LabelLundi = new QLabel(
      VersQString(FormatDateTime("dddd", WinPreference::InfosBaseCourante().DateDebutAnnee)),
      groupeHoraires);
  LabelLundi->setObjectName(QStringLiteral("LabelLundi"));
  vHoraires->addWidget(LabelLundi);
  // Created without rows; RemplirHoraires sets their number from the length of the day.
  GrilleSaisieHoraire = new QTableWidget(0, 2, groupeHoraires);
  GrilleSaisieHoraire->setObjectName(QStringLiteral("GrilleSaisieHoraire"));
  GrilleSaisieHoraire->setHorizontalHeaderLabels({T("FicSessiDebutPlace"), T("FicSessiFinPlace")});
  GrilleSaisieHoraire->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  GrilleSaisieHoraire->setSelectionMode(QAbstractItemView::SingleSelection);
  // In consultation the grid stays enabled, so its labels can still be scrolled and read; removing
  // the edit triggers is what closes it to typing. The other inputs are disabled outright further
  // down.
  GrilleSaisieHoraire->setEditTriggers(consultation ? QAbstractItemView::NoEditTriggers
                                                    : QAbstractItemView::DoubleClicked |
                                                          QAbstractItemView::EditKeyPressed |
                                                          QAbstractItemView::AnyKeyPressed);
  GrilleSaisieHoraire->setMinimumSize(200, 320);
  vHoraires->addWidget(GrilleSaisieHoraire);
  CheckRepercuter = new QCheckBox(T("FicSessiSansRepercussion"), groupeHoraires);
  CheckRepercuter->setObjectName(QStringLiteral("CheckRepercuter"));
  vHoraires->addWidget(CheckRepercuter);
  principal->addWidget(groupeHoraires, 1);

  // Filled before the connections below are made, so nothing written here can reach a handler.
  RemplirControles();
  if (consultation)
    for (QWidget* w : std::initializer_list<QWidget*>{groupePas, ComboDebutSession, ComboDureeSession,
                                                      ComboDureeConseil, PanelNbMaxConseils,
                                                      CheckRepercuter})
      w->setEnabled(false);

  // The combo boxes are followed through activated, which answers a user's choice and not clear,
  // addItem or setCurrentIndex. These handlers rebuild the same lists through RemplirControles,
  // and with currentIndexChanged they would call themselves again.
  connect(ComboDebutSession, &QComboBox::activated, this, [this](int i) { ComboDebutSessionChange(i); });
  connect(ComboDureeSession, &QComboBox::activated, this, [this](int i) { ComboDureeSessionChange(i); });
  connect(ComboDureeConseil, &QComboBox::activated, this, [this](int i) { ComboDureeConseilChange(i); });
  connect(PanelNbMaxConseils, &QLineEdit::editingFinished, this, [this] { PanelNbMaxConseilsChange(); });
  // Setting an item from code emits itemChanged as well. Without the test of remplissage_, filling
  // the grid would enter each label as if it had been typed.
  connect(GrilleSaisieHoraire, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!remplissage_) EditerNouveauxHoraires(item->row(), item->column(), item->text());
  });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

  switch (focus_) {
    case 1:
      ComboDebutSession->setFocus();
      break;
    case 2:
      ComboDureeSession->setFocus();
      break;
    case 3:
      PanelNbMaxConseils->setFocus();
      break;
    default:
      BtnFermer->setFocus();
      break;
  }
}

// Works in two passes. The first enables the allowed steps and keeps the current one enabled
// whatever PasHoraireAutorise says of it. The second tries one step other than the current one, 2
// places an hour when the current is 1 and otherwise 1; if that is refused, the four buttons are
// disabled, the current one keeping its tick.
void TFicheSession::ActiverPas() {
  const std::pair<QRadioButton*, std::int32_t> pas[] = {
      {Btn10Minute, 6}, {Btn15Minute, 4}, {Btn30Minute, 2}, {Btn1Heure, 1}};
  for (const auto& [b, n] : pas) {
    b->setEnabled(n == edition_.PlacesParHeure || AS::PasHoraireAutorise(edition_, n));
    // Qt ignores setChecked(false) on the ticked button of an exclusive group; ticking the new
    // button is what clears the old one, so the order of the loop does not matter.
    b->setChecked(n == edition_.PlacesParHeure);
  }
  // A step that may not change shows as chosen, the others greyed.
  if (!AS::PasHoraireAutorise(edition_, edition_.PlacesParHeure == 1 ? 2 : 1))
    for (const auto& [b, n] : pas) b->setEnabled(false);
}

// Rebuilds the controls from the record after a change that may touch several of them. The flag is
// lowered before RemplirHoraires is called, because that method raises and lowers it on its own
// account and the flag does not count nested uses.
void TFicheSession::RemplirControles() {
  remplissage_ = true;
  ActiverPas();
  // An index outside the list is brought to its nearest entry. On an empty list the upper bound is
  // max(-1, 0) = 0, which keeps the range given to clamp valid.
  const auto remplir = [](QComboBox* c, const std::vector<std::string>& textes, int choisi) {
    c->clear();
    for (const std::string& t : textes) c->addItem(VersQString(t));
    c->setCurrentIndex(std::clamp(choisi, 0, std::max(c->count() - 1, 0)));
  };
  // Lengths are counted in places, and a council may not outlast the day. When the day shrinks
  // from 8 places to 4, a default of 6 becomes 4 in the record itself and shows as entry 3. This
  // must come before the list below, whose index is taken from it.
  edition_.DureeParDefaut = std::min(edition_.DureeParDefaut, edition_.DureeParJour);
  remplir(ComboDureeConseil, AS::ChoixDureeConseil(edition_), edition_.DureeParDefaut - 1);
  // The entry is the start in whole hours: place 72 at 4 places an hour selects entry 18. Taking
  // at least 1 as divisor avoids a division by zero.
  remplir(ComboDebutSession, AS::ChoixDebutSession(edition_),
          edition_.Debut / std::max(edition_.PlacesParHeure, 1));
  // Entry 0 stands for one hour, hence the subtraction: 16 places at 4 an hour select entry 3. A
  // day shorter than an hour gives -1, which the clamp turns into 0.
  remplir(ComboDureeSession, AS::ChoixDureeSession(),
          edition_.DureeParJour / std::max(edition_.PlacesParHeure, 1) - 1);
  PanelNbMaxConseils->setText(edition_.NbMaxConseils == 0 ? QString()
                                                          : QString::number(edition_.NbMaxConseils));
  remplissage_ = false;
  RemplirHoraires();
}

// Puts a new item in each cell, and QTableWidget deletes the one it replaces, so an item pointer
// obtained before this call must not be used after it.
void TFicheSession::RemplirHoraires() {
  remplissage_ = true;
  GrilleSaisieHoraire->setRowCount(edition_.DureeParJour);
  for (int p = 0; p < edition_.DureeParJour; ++p) {
    for (int c = 0; c < 2; ++c) {
      const std::uint8_t position = c == 0 ? HS::DebutDePlace : HS::FinDePlace;
      GrilleSaisieHoraire->setItem(
          p, c, new QTableWidgetItem(VersQString(AS::LibelleHoraire(edition_.Session, p, position))));
    }
  }
  remplissage_ = false;
}

// Start, lengths and grid rows are counted in places, whose size has just changed, so the whole
// dialog is refilled and not the grid alone.
void TFicheSession::BtnMinuteClic(std::int32_t placesParHeure) {
  AS::ChangerPasHoraire(edition_, placesParHeure);
  RemplirControles();
}

// Moves the frame and keeps its length: entry 18 at 4 places an hour with a day of 16 places asks
// for places 72 to 88.
void TFicheSession::ComboDebutSessionChange(int item) {
  const std::int32_t debut = item * edition_.PlacesParHeure;
  AS::ChangerPlageEdition(edition_, debut, debut + edition_.DureeParJour);
  RemplirControles();
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

// Keeps the start and moves the end. Entry 2 at 4 places an hour asks for an end 12 places after
// the start, the reverse of the index computed in RemplirControles.
void TFicheSession::ComboDureeSessionChange(int item) {
  AS::ChangerPlageEdition(edition_, edition_.Debut, edition_.Debut + (item + 1) * edition_.PlacesParHeure);
  RemplirControles();
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

// Entry 0 is a length of one place. The value stays in the record until the dialog closes, and no
// other control depends on it.
void TFicheSession::ComboDureeConseilChange(int item) { edition_.DureeParDefaut = item + 1; }

// An empty text converts to 0, the value for no limit. Writing the number back normalises the
// entry: 007 becomes 7, and a typed 0 empties the field so that its placeholder shows.
void TFicheSession::PanelNbMaxConseilsChange() {
  edition_.NbMaxConseils = PanelNbMaxConseils->text().trimmed().toInt();
  PanelNbMaxConseils->setText(edition_.NbMaxConseils == 0 ? QString()
                                                          : QString::number(edition_.NbMaxConseils));
}

void TFicheSession::EditerNouveauxHoraires(int ligne, int colonne, const QString& texte) {
  if (WinFichier::EnConsultation()) return;
  const std::uint8_t position = colonne == 0 ? HS::DebutDePlace : HS::FinDePlace;
  const std::string saisi = DepuisQString(texte.trimmed());
  std::int32_t minutes = 0;
  // An empty cell is passed on as 0 minutes, whereas a text that cannot be read becomes -1.
  // SaisirHoraire can therefore tell the two apart.
  if (!saisi.empty()) {
    try {
      minutes = TCustomTime::ChaineEnMinutes(saisi);
    } catch (const std::exception&) {
      minutes = -1;  // refused and told below
    }
  }
  // The last argument is true when the box is ticked, which means that the following times are
  // left as they are.
  const AS::TSaisieHoraire r =
      AS::SaisirHoraire(edition_, ligne, position, minutes, CheckRepercuter->isChecked());
  // Refilled before the result is looked at, so a refused text gives way to the stored label and
  // an accepted one shows in its stored form, along with any other label it moved.
  RemplirHoraires();
  if (r == AS::TSaisieHoraire::Refusee) return;
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  // The same label of the next place is offered next.
  if (ligne + 1 < GrilleSaisieHoraire->rowCount()) {
    GrilleSaisieHoraire->setCurrentCell(ligne + 1, colonne);
    QTableWidgetItem* suivant = GrilleSaisieHoraire->item(ligne + 1, colonne);
    // The next editor opens on return to the event loop, once the editor of the cell just typed in
    // has finished closing. Giving this as context cancels the call if the dialog is destroyed
    // first.
    QTimer::singleShot(0, this, [this, suivant] {
      if (GrilleSaisieHoraire->item(suivant->row(), suivant->column()) == suivant)
        GrilleSaisieHoraire->editItem(suivant);
    });
  }
}

// The button, Escape and the window's close box end up here, and the result code is not examined,
// so Escape also writes the values. Returning without calling QDialog::done keeps the dialog open.
void TFicheSession::done(int resultat) {
  // A new session's missing labels are offered for entry first.
  if (edition_.EnCreation && !WinFichier::EnConsultation() &&
      AS::HorairesIncomplets(edition_.Session)) {
    const int reponse = VclDialogue::AfficherMessage(
        true, Traduire("FicSessiHoraireIncomplet") + "\r\n" + Traduire("FicSessiVoulezVousSaisir"), {},
        gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
    if (reponse == mrYes) return;
  }
  // Escape leaves the focus in the field, so editingFinished has not been emitted and the last
  // text typed is not yet in the record. It has to be read before the record is handed over.
  if (PanelNbMaxConseils->hasFocus()) PanelNbMaxConseilsChange();
  if (!WinFichier::EnConsultation()) AS::FermerEditionSession(edition_);
  QDialog::done(resultat);
}

namespace FicSessi {

// Session 0 opens nothing. Otherwise exec blocks until done has accepted the closing, and the
// pointer is cleared before the last refresh so that code run by it no longer finds a dialog.
void OuvrirFicheSession(int focus, std::uint32_t session) {
  if (session == 0) return;
  TFicheSession fiche(QApplication::activeWindow(), session, focus);
  fiche.adjustSize();
  Courante() = &fiche;
  fiche.exec();
  Courante() = nullptr;
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

TFicheSession* FicheCourante() { return Courante(); }

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace FicSessi
}  // namespace zem
