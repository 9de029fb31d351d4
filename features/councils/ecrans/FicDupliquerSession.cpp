/*
 * Asks for the name, first day and options of a copied council session, then has
 * WinDupliquerSession make the copy. DupliquerSessionConseil refuses what cannot be copied, runs
 * the dialog modally and returns the number that BtnValiderClick left in NouvelleSessionDupliquee.
 * The constructor reads the source session once and keeps its start, against which each date
 * change compares the weekday. The three check boxes depend on that comparison and on one another,
 * so their ticks are saved before being forced and given back afterwards. The dialog closes as
 * accepted only once a copy exists; after a refusal it stays open with its entries.
 */
#include "features/councils/ecrans/FicDupliquerSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/councils/WinDupliquerSession.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

namespace SC = WinSessionConseil;
using Traduction::Traduire;

// Each key is spelled again at the call that shows the text, so a key renamed here must be renamed
// there too.
const Traduction::TTexte TextesDuplication[] = {
    {"FicDupliquerSessionConseilTitreCaption", "Dupliquer la session"},
    {"FicDupliquerSessionConseilLabelExpliquer", "Nouvelle session"},
    {"FicDupliquerSessionConseilLabelNomSession", "Nom"},
    {"FicDupliquerSessionConseilLabelDateDebut", "Premier jour"},
    {"FicDupliquerSessionConseilLabelJourSession", "La session commencera un"},
    {"FicDupliquerSessionConseilLabelSupprimerIndispos", "Ne pas reprendre les indisponibilités"},
    {"FicDupliquerSessionConseilLabelDepositionnerConseils", "Dépositionner les conseils"},
    {"FicDupliquerSessionConseilLabelPermuterConseils",
     "Permuter les conseils dans chaque journée"},
    {"FicDupliquerSessionConseilLabelExpPermuterConseils",
     "Les premiers conseils de chaque jour passent en fin de journée."},
    {"FicDupliquerSessionConseilBtnAnnuler", "Annuler"},
    {"FicDupliquerSessionConseilBtnValider", "Valider"},
    {"FicDupliquerSessionConseilCopieDe", "Copie de"},
    {"FicDupliquerSessionConseilSessionExistante", "Une session porte déjà ce nom."},
    {"FicDupliquerSessionConseilDateCorrespondPasJourOuvre",
     "Cette date ne correspond pas à un jour ouvré de l'établissement."},
    {"FicDupliquerSessionConseilTraitementEnCours", "Duplication de la session en cours..."},
};

// Returns the static pointer by reference, so that DupliquerSessionConseil can set it and
// FicheCourante read it. It is null except while the dialog is running.
TFicheDupliquerSessionConseil*& CouranteDuplication() {
  static TFicheDupliquerSessionConseil* f = nullptr;
  return f;
}

// The floor drops the time of day before the date is split into year, month and day.
QDate DateVersQDate(TDateTime d) {
  int a = 0, m = 0, j = 0;
  DecodeDate(std::floor(d), a, m, j);
  return QDate(a, m, j);
}

// The way back from DateVersQDate. The weekday label and the copy both take their date through
// here, so the day shown is the day copied.
TDateTime DateDepuisQDate(const QDate& d) {
  TDateTime r = 0;
  TryEncodeDate(d.year(), d.month(), d.day(), r);
  return r;
}

void InformerDuplication(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduire(cle), {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

}  // namespace

TFicheDupliquerSessionConseil::TFicheDupliquerSessionConseil(QWidget* parent, std::uint32_t session)
    : QDialog(parent), source_(session) {
  setObjectName(QStringLiteral("FicheDupliquerSessionConseil"));
  setWindowTitle(VersQString(Traduire("FicDupliquerSessionConseilTitreCaption")));
  TSessionConseil s{};
  SC::CopierSessionConseil(session, s);
  // Kept because the weekday of the source decides, at each date change, whether its
  // unavailabilities and places still apply.
  debutSource_ = s.DateDebut;
  auto* v = new QVBoxLayout(this);
  auto* groupe = new QGroupBox(VersQString(Traduire("FicDupliquerSessionConseilLabelExpliquer")), this);
  groupe->setObjectName(QStringLiteral("ZemPanelDupliquerSession"));
  auto* g = new QVBoxLayout(groupe);
  g->addWidget(new QLabel(VersQString(Traduire("FicDupliquerSessionConseilLabelNomSession")), groupe));
  ZemPanelNomSession = new QLineEdit(groupe);
  ZemPanelNomSession->setObjectName(QStringLiteral("ZemPanelNomSession"));
  ZemPanelNomSession->setMaxLength(20);
  std::string nom = Traduire("FicDupliquerSessionConseilCopieDe");
  nom += ' ';
  nom += s.Libelle.str();
  // The default name is cut to the same 20 characters the field accepts. With the French text,
  // "Copie de " takes 9 of them, which leaves 11 for the source's name.
  ZemPanelNomSession->setText(VersQString(nom.substr(0, 20)));
  g->addWidget(ZemPanelNomSession);
  g->addWidget(new QLabel(VersQString(Traduire("FicDupliquerSessionConseilLabelDateDebut")), groupe));
  SaisieDateDebutSession = new QDateEdit(groupe);
  SaisieDateDebutSession->setObjectName(QStringLiteral("SaisieDateDebutSession"));
  SaisieDateDebutSession->setCalendarPopup(true);
  SaisieDateDebutSession->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  // From the year's first day to the last day that still leaves the
  // session's days.
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  TDateTime dernier = std::floor(base.DateFinAnnee);
  // Steps back one calendar day at a time but counts only the ticked working days. For a session
  // of 3 days and a year ending on a Friday, with Monday to Friday ticked, n starts at 2, Thursday
  // makes it 1 and Wednesday 0: the last start allowed is Wednesday. The second condition ends the
  // walk at the year's first day when the year is too short for the session.
  for (std::int32_t n = std::max(s.JoursDansSession - 1, 0); n > 0 && dernier > base.DateDebutAnnee;) {
    dernier -= 1;
    if (WinJoursOuvres::EstJourCocheALaDate(base.JoursOuvres, dernier)) --n;
  }
  SaisieDateDebutSession->setMinimumDate(DateVersQDate(base.DateDebutAnnee));
  SaisieDateDebutSession->setMaximumDate(DateVersQDate(dernier));
  // The source's own day is proposed, brought back within the bounds if it falls outside them. In
  // that case its weekday may differ from the source's before the user has touched anything.
  SaisieDateDebutSession->setDate(DateVersQDate(std::clamp(std::floor(s.DateDebut), std::floor(base.DateDebutAnnee), dernier)));
  g->addWidget(SaisieDateDebutSession);
  LabelJourSession = new QLabel(groupe);
  LabelJourSession->setObjectName(QStringLiteral("LabelJourSession"));
  g->addWidget(LabelJourSession);
  // Takes the member pointer by reference and fills it, so the three boxes must be made before any
  // code that reads their state.
  const auto boite = [&](QCheckBox*& b, const QString& nomObjet, const char* cle) {
    b = new QCheckBox(VersQString(Traduire(cle)), groupe);
    b->setObjectName(nomObjet);
    g->addWidget(b);
  };
  boite(CBSupprimerIndispos, QStringLiteral("CBSupprimerIndispos"), "FicDupliquerSessionConseilLabelSupprimerIndispos");
  boite(CBDepositionnerConseils, QStringLiteral("CBDepositionnerConseils"), "FicDupliquerSessionConseilLabelDepositionnerConseils");
  boite(CBPermuterConseils, QStringLiteral("CBPermuterConseils"), "FicDupliquerSessionConseilLabelPermuterConseils");
  CBPermuterConseils->setToolTip(VersQString(Traduire("FicDupliquerSessionConseilLabelExpPermuterConseils")));
  v->addWidget(groupe);
  auto* h = new QHBoxLayout();
  BtnAnnuler = new QPushButton(VersQString(Traduire("FicDupliquerSessionConseilBtnAnnuler")), this);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnValider = new QPushButton(VersQString(Traduire("FicDupliquerSessionConseilBtnValider")), this);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->setDefault(true);
  h->addStretch();
  h->addWidget(BtnAnnuler);
  h->addWidget(BtnValider);
  v->addLayout(h);
  connect(SaisieDateDebutSession, &QDateEdit::dateChanged, this, [this] { SaisieDateDebutSessionChange(); });
  // The clicked signal comes from the user's clicks and not from setChecked, so the ticks forced
  // by a date change do not run this handler.
  connect(CBDepositionnerConseils, &QCheckBox::clicked, this, [this] { CBDepositionnerConseilsClick(); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  // The date was set before the signal was connected, so the label and the boxes get their first
  // state from this call.
  SaisieDateDebutSessionChange();
}

void TFicheDupliquerSessionConseil::SaisieDateDebutSessionChange() {
  const TDateTime date = DateDepuisQDate(SaisieDateDebutSession->date());
  std::string jour = Traduire("FicDupliquerSessionConseilLabelJourSession");
  jour += ' ';
  jour += FormatDateTime("dddd", date);
  jour += '.';
  LabelJourSession->setText(VersQString(jour));
  const bool meme = DayOfWeek(date) == DayOfWeek(debutSource_);
  // Nothing to do when the new date is on the same side as the previous one. This also protects
  // the saved ticks: with a source on Monday, going to Tuesday saves them and forces the boxes,
  // and going on to Wednesday returns here. Without it, the forced ticks would be saved over the
  // user's own.
  if (meme == memeJour_ && CBSupprimerIndispos->isEnabled() == meme) return;
  if (!meme) {
    // Unavailabilities and places of another weekday mean nothing there.
    sauves_[0] = CBSupprimerIndispos->isChecked();
    sauves_[1] = CBDepositionnerConseils->isChecked();
    sauves_[2] = CBPermuterConseils->isChecked();
    CBSupprimerIndispos->setChecked(true);
    CBDepositionnerConseils->setChecked(true);
    CBPermuterConseils->setChecked(false);
  } else if (!memeJour_) {
    CBSupprimerIndispos->setChecked(sauves_[0]);
    CBDepositionnerConseils->setChecked(sauves_[1]);
    // The turn is given back only if the councils were to stay placed, since the two options
    // exclude each other.
    CBPermuterConseils->setChecked(sauves_[2] && !sauves_[1]);
  }
  memeJour_ = meme;
  CBSupprimerIndispos->setEnabled(meme);
  CBDepositionnerConseils->setEnabled(meme);
  CBPermuterConseils->setEnabled(meme && !CBDepositionnerConseils->isChecked());
}

void TFicheDupliquerSessionConseil::CBDepositionnerConseilsClick() {
  // Unplaced councils have no order to turn.
  if (CBDepositionnerConseils->isChecked()) {
    // The tick is remembered so that unticking the box gives it back: with the turn ticked, a
    // click on and a click off leave it ticked again.
    permuterSauve_ = CBPermuterConseils->isChecked();
    CBPermuterConseils->setChecked(false);
    CBPermuterConseils->setEnabled(false);
  } else {
    CBPermuterConseils->setEnabled(memeJour_);
    CBPermuterConseils->setChecked(permuterSauve_ && memeJour_);
  }
}

void TFicheDupliquerSessionConseil::BtnValiderClick() {
  // Trimmed before the search, so spaces around a name already taken do not make it a new one.
  const std::string nom = DepuisQString(ZemPanelNomSession->text().trimmed());
  if (nom.empty() || SC::ChercherSessionConseilDeLibelle(nom)) {
    InformerDuplication("FicDupliquerSessionConseilSessionExistante");
    return;
  }
  const TDateTime date = DateDepuisQDate(SaisieDateDebutSession->date());
  // The bounds of the date field limit the range only; a closed day inside them, such as an
  // unticked Sunday, is caught here.
  if (!WinJoursOuvres::EstJourCocheALaDate(WinPreference::InfosBaseCourante().JoursOuvres, date)) {
    InformerDuplication("FicDupliquerSessionConseilDateCorrespondPasJourOuvre");
    return;
  }
  WinDupliquerSession::TOptionsDuplication o;
  o.SupprimerIndispos = CBSupprimerIndispos->isChecked();
  o.Depositionner = CBDepositionnerConseils->isChecked();
  o.Permuter = CBPermuterConseils->isChecked();
  std::string erreur;
  Patience::ExecuterEnPatientant(Traduire("FicDupliquerSessionConseilTraitementEnCours"), [&] {
    // The lambda writes to the member and to the local erreur, and both are read just after the
    // call, so the work must be finished when it returns.
    NouvelleSessionDupliquee = WinDupliquerSession::DupliquerSession(source_, nom, date, o, &erreur);
  });
  if (NouvelleSessionDupliquee == 0) {
    // The copy left nothing behind; its reason is told.
    if (!erreur.empty())
      VclDialogue::AfficherMessage(true, erreur, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  accept();
}

namespace FicDupliquerSession {

std::uint32_t DupliquerSessionConseil(std::uint32_t session) {
  // Tested before the dialog is built, because its constructor reads the session without checking
  // that it was found.
  if (session == 0 || WinFichier::EnConsultation() || !SC::Unite().Existe(session)) return 0;
  TFicheDupliquerSessionConseil fiche(QApplication::activeWindow(), session);
  fiche.adjustSize();
  CouranteDuplication() = &fiche;
  const bool ok = fiche.exec() == QDialog::Accepted;
  CouranteDuplication() = nullptr;
  // A cancelled dialog gives 0, the same value as a refusal, so the caller has one case to test.
  return ok ? fiche.NouvelleSessionDupliquee : 0;
}

TFicheDupliquerSessionConseil* FicheCourante() { return CouranteDuplication(); }

void Initialiser() { Traduction::AjouterTextes(TextesDuplication); }

}  // namespace FicDupliquerSession
}  // namespace zem
