/*
 * Builds the settings page that shows one identity sheet per establishment and writes each entry
 * straight to the establishment record. A sheet reads its fields through Valeur and writes them
 * through SaisirChamp, while the combos and the type button have handlers of their own. After an
 * entry is handled, Afficher reloads the whole sheet, so a refused value goes back to the stored
 * one and derived fields follow. FicParametre::InitialisationEnCours is shared with the other
 * settings pages and is raised during that reload to keep the combo handlers quiet. The container
 * places the sheets side by side in a scrolling zone, and Initialiser registers the page.
 */
#include "calendar/ecrans/FicParametreEtablissementIdentite.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "calendar/ecrans/FicParametre.h"
#include "calendar/WinAcademie.h"
#include "framework/Traduction.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinTransfertEtablissement.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinPrApp.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"
#include "ui/store/FicSaisieEtablissement.h"

namespace zem {

namespace {

// Pairs of key and displayed text, added to the translations by Initialiser. The keys are looked
// up again as plain strings in this code, so a key renamed here must be renamed where it is used.
const Traduction::TTexte TextesFicParametreEtablissementIdentite[] = {
    {"WinEtatIdentite", "Identité"},
    {"FicParametreEtablissementIdentiteNom", "Nom de l'établissement :"},
    {"FicParametreEtablissementIdentiteNumero", "Numéro (UAI) :"},
    {"FicParametreEtablissementIdentiteAdresse", "Adresse :"},
    {"FicParametreEtablissementIdentiteCodePostal", "Code postal :"},
    {"FicParametreEtablissementIdentiteVille", "Ville :"},
    {"FicParametreEtablissementIdentiteZone", "Zone de vacances :"},
    {"FicParametreEtablissementIdentiteAcademie", "Académie :"},
    {"FicParametreEtablissementIdentiteDepartement", "Département :"},
    {"FicParametreEtablissementIdentiteTelSecretariat", "Tél. secrétariat :"},
    {"FicParametreEtablissementIdentiteTelScolarite", "Tél. scolarité :"},
    {"FicParametreEtablissementIdentiteFax", "Fax :"},
    {"FicParametreEtablissementIdentiteType", "Type d'établissement :"},
    {"FicParametreEtablissementIdentiteTitreUnSeul", "Identité de l'établissement"},
    {"FicParametreEtablissementIdentiteTitrePremier", "Établissement principal"},
    {"FicParametreEtablissementIdentiteTitreSecond", "Second établissement"},
    {"FicParametreEtablissementIdentiteTransfert",
     "Transférer les données de cet établissement dans le 2ème"},
    {"FicParametreEtablissementIdentiteRefus",
     "Cette valeur n'a pas pu être enregistrée : un autre établissement porte peut-être déjà ce "
     "numéro."},
    {"FicEtatAucun", "(aucun)"},
};

using Traduction::Traduire;
namespace E = WinEtablissement;
using F = TFicheParametreEtablissementIdentite;

// Both address lines live in one stored string: the first 40 positions are line one, padded with
// spaces, and the rest is line two. Changing this value would split the addresses already stored
// at the wrong place.
constexpr std::size_t LigneAdresse = 40;

// One entry field of the sheet, from which the constructor makes both the edit and its label.
struct TChampIdentite {
  // Also the index of the edit in Edits, and the case taken in Valeur and SaisirChamp.
  int Tag;
  const char* Nom;
  // Null when the field has no label of its own, as for the second address line.
  const char* Cle;
  // The longest text the edit takes.
  int Longueur;
  int Colonne;  // 0 left, 1 right
  // Row on the sheet, turned into a height with Interligne.
  int Ligne;
};

// Afficher uses Edits for each tag from TagNom to NombreTags without a null check, so each tag
// needs its entry here. Row 6 is left out because the académie combo takes it. The lengths of the
// two address lines, 40 and 215, add up to 255.
const TChampIdentite ChampsIdentite[] = {
    {F::TagNom, "EditNomEtab", "FicParametreEtablissementIdentiteNom", 255, 0, 0},
    {F::TagNumero, "EditNumero", "FicParametreEtablissementIdentiteNumero", 8, 0, 1},
    {F::TagAdresse1, "EditAdresse1", "FicParametreEtablissementIdentiteAdresse", 40, 0, 2},
    {F::TagAdresse2, "EditAdresse2", nullptr, 215, 0, 3},
    {F::TagCodePostal, "EditCodePostal", "FicParametreEtablissementIdentiteCodePostal", 5, 0, 4},
    {F::TagVille, "EditVille", "FicParametreEtablissementIdentiteVille", 30, 0, 5},
    {F::TagDepartement, "EditDepartement", "FicParametreEtablissementIdentiteDepartement", 40, 0, 7},
    {F::TagZone, "EditZoneVacances", "FicParametreEtablissementIdentiteZone", 30, 0, 8},
    {F::TagTelSecretariat, "EditTelSecretariat",
     "FicParametreEtablissementIdentiteTelSecretariat", 20, 0, 9},
    {F::TagTelScolarite, "EditTelScolarite", "FicParametreEtablissementIdentiteTelScolarite", 20,
     0, 10},
    {F::TagFax, "EditFax", "FicParametreEtablissementIdentiteFax", 20, 0, 11},
};

// Row n starts at 34 + n * 30: the académie combo on row 6 is at 214, the type on row 12 at 394.
// The transfer button on row 13 runs from 424 to 448, inside the 460 given to a sheet by the
// container.
constexpr int Interligne = 30;

// Takes off the padding of address line one before it is shown. Only spaces at the end go; a text
// made only of spaces becomes empty.
std::string SansBlancsFinaux(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// The address of an establishment padded to its first line.
std::string AdresseComplete(std::uint32_t e) {
  // The padding makes substr(LigneAdresse) valid even for a short or empty address: a stored text
  // of 12 positions gets 28 spaces, and its second line is then empty instead of throwing. A
  // longer address is left whole.
  std::string a = E::AdresseEtablissement(e);
  if (a.size() < LigneAdresse) a.resize(LigneAdresse, ' ');
  return a;
}

}  // namespace

// Creates the controls, then fills them with Afficher, which needs the edits and both combos to
// exist. The establishment number is fixed for the life of the sheet.
TFicheParametreEtablissementIdentite::TFicheParametreEtablissementIdentite(
    QWidget* owner, std::uint32_t etablissement, const std::string& titre)
    : TXeSkinFrame(owner), etablissement_(etablissement) {
  using ControlesFiches::Label;
  setObjectName(QStringLiteral("FicheParametreEtablissementIdentite"));
  ZemPanelTitre = Label(this, "ZemPanelTitre", titre, QRect(10, 4, 500, 22));
  QFont gras = ZemPanelTitre->font();
  gras.setBold(true);
  ZemPanelTitre->setFont(gras);
  for (const TChampIdentite& c : ChampsIdentite) {
    const int y = 34 + c.Ligne * Interligne;
    if (c.Cle) Label(this, "LabelIdent", Traduire(c.Cle), QRect(10, y, 160, 22));
    QLineEdit* e = ControlesFiches::Saisie(this, c.Nom, c.Longueur, false,
                                           QRect(175, y, c.Tag == TagNom ? 420 : 300, 22));
    Edits[static_cast<std::size_t>(c.Tag)] = e;
    // The zone is worked out from the académie, so its field is read-only and gets no handler.
    if (c.Tag == TagZone) {
      e->setReadOnly(true);
    } else {
      // Fires on Enter and when the focus leaves. The modified mark is set by typing and reset by
      // setText, so passing through a field without typing writes nothing.
      connect(e, &QLineEdit::editingFinished, this, [this, e, tag = c.Tag] {
        if (e->isModified()) SaisirChamp(tag, DepuisQString(e->text()));
        e->setModified(false);
      });
    }
  }
  Label(this, "LabelIdentAcademie", Traduire("FicParametreEtablissementIdentiteAcademie"),
        QRect(10, 34 + 6 * Interligne, 160, 22));
  ComboBoxAcademie = new QComboBox(this);
  ComboBoxAcademie->setObjectName(QStringLiteral("ComboBoxAcademie"));
  ComboBoxAcademie->setGeometry(175, 34 + 6 * Interligne, 300, 22);
  // Items follow the order of the Academies table, so item i is académie number i + 1. Sorting the
  // combo would break ComboBoxAcademieChange and Afficher, which both rely on that shift.
  for (const WinAcademie::TypeAcademie& a : WinAcademie::Academies) ComboBoxAcademie->addItem(VersQString(a.Nom));
  Label(this, "LabelIdentType", Traduire("FicParametreEtablissementIdentiteType"),
        QRect(10, 34 + 12 * Interligne, 160, 22));
  CBTypeEtablissement = new QComboBox(this);
  CBTypeEtablissement->setObjectName(QStringLiteral("CBTypeEtablissement"));
  CBTypeEtablissement->setGeometry(175, 34 + 12 * Interligne, 300, 22);
  // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling the
  // combo does not write the type back.
  connect(CBTypeEtablissement, &QComboBox::activated, this, &F::CBTypeEtablissementChange);
  BtnTypeEtablissement = new TXeFlatBoutonImage(this);
  BtnTypeEtablissement->setObjectName(QStringLiteral("BtnTypeEtablissement"));
  BtnTypeEtablissement->ChargerGlyphe("Btn3Points");
  BtnTypeEtablissement->setGeometry(480, 34 + 12 * Interligne, 22, 22);
  connect(BtnTypeEtablissement, &QAbstractButton::clicked, this, &F::BtnTypeEtablissementClick);
  connect(ComboBoxAcademie, &QComboBox::activated, this, &F::ComboBoxAcademieChange);
  BtnTransfert = new TXebsSkinButton(this);
  BtnTransfert->setObjectName(QStringLiteral("BtnTransfert"));
  BtnTransfert->SetCaption(Traduire("FicParametreEtablissementIdentiteTransfert"));
  BtnTransfert->setGeometry(175, 34 + 13 * Interligne, 420, 24);
  BtnTransfert->setVisible(E::EstMultiEtablissement());
  connect(BtnTransfert, &QAbstractButton::clicked, this, &F::BtnTransfertClick);
  Afficher();
}

// When the transfer reports false, nothing is refreshed and the sheet stays as it is.
void TFicheParametreEtablissementIdentite::BtnTransfertClick() {
  if (!WinTransfertEtablissement::TransfererDepuisParametres(etablissement_)) return;
  TFicheParametresPrincipale* fenetre = nullptr;
  // Climbs the parents to the settings window, since the sheet is nested in the scrolling zone of
  // the container. The result stays null if the page is hosted elsewhere.
  for (QWidget* w = parentWidget(); w && !fenetre; w = w->parentWidget())
    fenetre = qobject_cast<TFicheParametresPrincipale*>(w);
  // The page goes with the rebuild: it is made once this click is over.
  QTimer::singleShot(0, fenetre ? static_cast<QObject*>(fenetre) : qApp, [fenetre] {
    // Only the window pointer is captured, as this sheet may be gone by now. The window is also
    // the timer's context, so the call is dropped if the window is destroyed first.
    if (fenetre) fenetre->ReactiverOnglet();
    if (WinTransfertEtablissement::Services.AfficherMatieres)
      WinTransfertEtablissement::Services.AfficherMatieres();
  });
}

// The one reading of a field, used both to show it and to tell whether an entry changes anything.
// An unknown tag gives an empty text.
std::string TFicheParametreEtablissementIdentite::Valeur(int tag) const {
  const std::uint32_t e = etablissement_;
  switch (tag) {
    case TagNom: return E::NomEtablissement(e);
    case TagNumero: return E::NumeroRNEEtablissement(e);
    // Without the trimming, a typed line would never equal its padded stored form, and the edit
    // would show the spaces.
    case TagAdresse1: return SansBlancsFinaux(AdresseComplete(e).substr(0, LigneAdresse));
    case TagAdresse2: return AdresseComplete(e).substr(LigneAdresse);
    case TagCodePostal: return E::CPEtablissement(e);
    case TagVille: return E::VilleEtablissement(e);
    // Not a stored value: it is found from the name of the establishment's académie.
    case TagZone: return WinAcademie::TexteZone(WinAcademie::AcademieDeNom(E::AcademieEtablissement(e)));
    case TagDepartement: return E::DepartementEtablissement(e);
    case TagTelSecretariat: return E::TelSecretariatEtablissement(e);
    case TagTelScolarite: return E::TelScolariteEtablissement(e);
    case TagFax: return E::FaxEtablissement(e);
    default: return {};
  }
}

// Reloads all the fields from the base and rebuilds the list of types. Text typed but not yet
// written is lost here, so it has to be saved before the call.
void TFicheParametreEtablissementIdentite::Afficher() {
  FicParametre::InitialisationEnCours = true;
  for (int tag = TagNom; tag <= NombreTags; ++tag)
    Edits[static_cast<std::size_t>(tag)]->setText(VersQString(Valeur(tag)));
  {
    const QSignalBlocker b1(ComboBoxAcademie);
    // The académie number starts at 1 and the combo at 0. A number of 0 gives index -1, which
    // leaves the combo with no selection.
    ComboBoxAcademie->setCurrentIndex(
        WinAcademie::AcademieDeNom(E::AcademieEtablissement(etablissement_)) - 1);
  }
  const QSignalBlocker b2(CBTypeEtablissement);
  CBTypeEtablissement->clear();
  // Refilled together with the combo: genres_[i] is the record number of item i, and
  // CBTypeEtablissementChange depends on the two staying in step.
  genres_.clear();
  const std::uint32_t genre =
      E::Unite().Valeur(etablissement_, &TEtablissement::GenreEtablissement);
  WinGenreEtablissement::Unite().Parcourir(WinGenreEtablissement::IndexLibelle, [&] {
    const std::uint32_t g = WinGenreEtablissement::Unite().NumeroCourant();
    const std::string nom = WinGenreEtablissement::Unite().Tampon()->Libelle.str();
    // A type with an empty label still gets an item, shown as "(aucun)", so that it can be chosen
    // and the positions match genres_.
    CBTypeEtablissement->addItem(VersQString(nom.empty() ? Traduire("FicEtatAucun") : nom));
    if (g == genre) CBTypeEtablissement->setCurrentIndex(CBTypeEtablissement->count() - 1);
    genres_.push_back(g);
    return false;
  });
  FicParametre::InitialisationEnCours = false;
}

// Returns true when the value is stored or was already the same; an unchanged value is neither
// written nor signalled. The zone has no case in the switch, so a different text for it ends in
// the refusal message.
bool TFicheParametreEtablissementIdentite::SaisirChamp(int tag, const std::string& texte) {
  const std::uint32_t e = etablissement_;
  if (texte == Valeur(tag)) return true;
  bool ecrit = false;
  switch (tag) {
    case TagNom: ecrit = E::ModifierNomEtablissement(e, texte); break;
    case TagNumero: ecrit = E::ModifierNumeroRNEEtablissement(e, texte); break;
    case TagAdresse1: {
      // Line one is cut or padded to exactly 40 positions before the old second line is joined to
      // it. Without the padding, a shorter first line would pull the start of line two into its
      // place.
      std::string ligne = texte.substr(0, LigneAdresse);
      ligne.resize(LigneAdresse, ' ');
      ecrit = E::ModifierAdresseEtablissement(e, ligne + AdresseComplete(e).substr(LigneAdresse));
      break;
    }
    case TagAdresse2:
      ecrit = E::ModifierAdresseEtablissement(e, AdresseComplete(e).substr(0, LigneAdresse) + texte);
      break;
    case TagCodePostal: ecrit = E::ModifierCPEtablissement(e, texte); break;
    case TagVille: ecrit = E::ModifierVilleEtablissement(e, texte); break;
    case TagDepartement: ecrit = E::ModifierDepartementEtablissement(e, texte); break;
    case TagTelSecretariat: ecrit = E::ModifierTelSecretariatEtablissement(e, texte); break;
    case TagTelScolarite: ecrit = E::ModifierTelScolariteEtablissement(e, texte); break;
    case TagFax: ecrit = E::ModifierFaxEtablissement(e, texte); break;
    default: break;
  }
  if (!ecrit) {
    FicParametre::Refuser(Traduire("FicParametreEtablissementIdentiteRefus"));
  } else {
    // Clearing the postal code leaves the département and the académie as they are.
    if (tag == TagCodePostal && !texte.empty()) {
      // A postal code tells the département and the académie.
      const int departement = WinAcademie::DepartementDuCodePostal(texte);
      // A département of 0 clears the field instead of storing "0".
      E::ModifierDepartementEtablissement(e, departement ? std::to_string(departement) : "");
      AppliquerAcademie(WinAcademie::AcademieDuCodePostal(texte));
    }
    FicParametre::SignalerModification();
  }
  // Done after success as well as refusal: it shows the département, académie and zone drawn from
  // a postal code, or puts the old value back.
  Afficher();
  return ecrit;
}

// Takes the number counted from 1 and stores the académie's name, not its number. Zero or less
// stores an empty name.
void TFicheParametreEtablissementIdentite::AppliquerAcademie(int academie) {
  E::ModifierAcademieEtablissement(
      etablissement_,
      academie > 0 ? WinAcademie::Academies[static_cast<std::size_t>(academie - 1)].Nom : "");
}

void TFicheParametreEtablissementIdentite::ComboBoxAcademieChange(int indice) {
  if (FicParametre::InitialisationEnCours || indice < 0) return;
  AppliquerAcademie(indice + 1);
  FicParametre::SignalerModification();
  Afficher();
}

void TFicheParametreEtablissementIdentite::CBTypeEtablissementChange(int indice) {
  // The index is checked against genres_ because it is used directly to read it.
  if (FicParametre::InitialisationEnCours || indice < 0 ||
      static_cast<std::size_t>(indice) >= genres_.size())
    return;
  if (E::ModifierGenreEtablissement(etablissement_, genres_[static_cast<std::size_t>(indice)]))
    FicParametre::SignalerModification();
  Afficher();
}

void TFicheParametreEtablissementIdentite::BtnTypeEtablissementClick() {
  // The entry in progress is written first.
  if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
  std::uint32_t genre = 0;
  // The type is written only if the pop-up reports a choice. The reload below runs in both cases,
  // since the list of types can be opened from the pop-up and may have changed.
  if (WinPrApp::ChoisirGenreEtablissement(genre) && E::ModifierGenreEtablissement(etablissement_, genre))
    FicParametre::SignalerModification();
  Afficher();
}

TFrameParametreContainerEtablissementIdentite::TFrameParametreContainerEtablissementIdentite(
    QWidget* owner)
    : TXeSkinFrame(owner) {
  setObjectName(QStringLiteral("FrameParametreContainerEtablissementIdentite"));
  const bool deux = E::EstMultiEtablissement();
  std::vector<std::pair<std::uint32_t, const char*>> etablissements = {
      {E::NumeroEtablissementPrincipal(),
       deux ? "FicParametreEtablissementIdentiteTitrePremier"
            : "FicParametreEtablissementIdentiteTitreUnSeul"}};
  // The call moves the establishment unit to the second record, and NumeroCourant then reads that
  // position, so nothing may move the unit between the two.
  if (deux && E::AllerALEtablissementDeRang(E::RangSupplementaire))
    etablissements.push_back(
        {E::Unite().NumeroCourant(), "FicParametreEtablissementIdentiteTitreSecond"});
  // The establishments side by side, in a zone that scrolls when the page
  // shows less of them than they need (two establishments are wider than
  // the settings window).
  Defilement = new QScrollArea(this);
  Defilement->setObjectName(QStringLiteral("Defilement"));
  Defilement->setFrameShape(QFrame::NoFrame);
  // Created without a parent because setWidget below hands it to the scroll area, which then owns
  // it and the sheets inside it. Fiches only points to them.
  Zone = new QWidget();
  Zone->setObjectName(QStringLiteral("Zone"));
  int x = 0;
  for (const auto& [numero, titre] : etablissements) {
    // A number of 0 means no establishment, so no sheet is made and no width is taken.
    if (numero == 0) continue;
    auto* fiche = new TFicheParametreEtablissementIdentite(Zone, numero, Traduire(titre));
    fiche->setGeometry(x, 0, 620, 460);
    x += 620;
    Fiches.push_back(fiche);
  }
  // The fixed size is what makes the scroll bars appear: two sheets need 1240 in width. The
  // minimum of 1 keeps the zone from having no width when there is no sheet.
  Zone->setFixedSize(std::max(x, 1), 460);
  Defilement->setWidget(Zone);
}

void TFrameParametreContainerEtablissementIdentite::resizeEvent(QResizeEvent* e) {
  TXeSkinFrame::resizeEvent(e);
  Defilement->setGeometry(rect());
}

namespace FicParametreEtablissementIdentite {

// Registers the page with a function that creates it on demand for the owner given. It also lends
// the type chooser to the establishment entry form, which calls it through its Services.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicParametreEtablissementIdentite);
  FicSaisieEtablissement::Services.ChoisirGenre = &WinPrApp::ChoisirGenreEtablissement;
  FicParametre::EnregistrerOnglet(
      {"ETAB", "IDENT", "WinEtatIdentite", 0,
       [](QWidget* owner) { return new TFrameParametreContainerEtablissementIdentite(owner); },
       -1, {}});
}

}  // namespace FicParametreEtablissementIdentite
}  // namespace zem
