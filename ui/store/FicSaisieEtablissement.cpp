/*
 * Runs the dialog that enters an establishment's name, number and kind. The caller fills the
 * form's public fields before showing it; showing copies them into the controls, and each edit
 * goes back into the fields. On validation an establishment of the base is written straight to its
 * table, while for a new one nothing is stored and the caller reads the fields. The combo box
 * holds labels only, so its row numbers are turned back into kinds by walking the kinds' table
 * again in label order.
 */
#include "ui/store/FicSaisieEtablissement.h"

#include <algorithm>
#include <vector>

#include "framework/Crochets.h"
#include "framework/ShortString.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "ui/store/ControlesFiches.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

// Added to the translations by Initialiser, so it must have run before a form is built. The %s
// receives the number as typed.
const Traduction::TTexte TextesFicSaisieEtablissement[] = {
    {"FicParametreEtablissementIdentiteNom", "Nom de l'établissement :"},
    {"FicParametreEtablissementIdentiteNumero", "Numéro (UAI) :"},
    {"FicParametreEtablissementIdentiteType", "Type d'établissement :"},
    {"FicSaisieEtablissementLabelTitre", "Saisissez l'identité du nouvel établissement."},
    {"FicSaisieEtablissementTitre", "Nouvel établissement"},
    {"FicSaisieEtablissementTitreDeuxieme", "Deuxième établissement"},
    {"FicSaisieEtablissementLabelTitreModif",
     "Complétez l'identité de l'établissement : son numéro doit être saisi."},
    {"FicSaisieEtablissementTitreModif", "Identité de l'établissement"},
    {"FicSaisieEtablissementNumeroExistant",
     "Un autre établissement de la base porte déjà le numéro %s."},
    {"FicEtatAucun", "(aucun)"},
};

// The establishments and their kinds, as their units register them: the
// tables' names, the index of the establishments' ranks (the main one first)
// and of the kinds' labels, the fields of the establishments' setters and of
// their description.
constexpr const char* TableEtablissements = "ETABLISSEMENT";
constexpr const char* TableGenres = "GENREETABLISSEMENT";
constexpr std::uint32_t IndexRang = 3;
constexpr std::uint32_t IndexLibelleGenre = 3;
constexpr std::uint8_t ChampNom = 0x00, ChampGenre = 0x03, ChampNumeroRNE = 0x04;
// Writing and reading number the same data differently: the name is field 0 for ModifierValeur but
// field 3 for TexteDuChamp. The two sets must not be mixed.
constexpr int DecrireNom = 3, DecrireNumeroRNE = 7;
// The kind's label, as its dump field (a kind has no label field of its own:
// an establishment's dump shows its kind by its header).
constexpr int DecrireLibelleGenre = 3;
// Each limit is given both to the edit box and to the ShortString through which the value is
// stored, so the two change together.
constexpr int LongueurNom = 255, LongueurNumero = 8;

using Traduction::Traduire;

// Looked up by name at each call and never kept. The result can be null, which callers test before
// using it.
TUniteTable* Etablissements() { return UniteTable::Trouver(TableEtablissements); }
TUniteTable* Genres() { return UniteTable::Trouver(TableGenres); }

// The kinds in label order.
std::vector<std::uint32_t> GenresParLibelle() {
  std::vector<std::uint32_t> genres;
  TUniteTable* g = Genres();
  if (!g) return genres;
  g->Parcourir(IndexLibelleGenre, [&] {
    genres.push_back(g->NumeroCourant());
    // False lets the walk go on, since every kind is wanted.
    return false;
  });
  return genres;
}

// Passes the value by address with a type code deduced from V, so the argument must already have
// the field's own type: a ShortString for the texts, a 32-bit number for the kind.
template <class V>
bool Modifier(TUniteTable& t, std::uint8_t champ, const V& valeur) {
  return t.ModifierValeur(champ, &valeur, UniteTable::TypeDe<V>());
}

}  // namespace

TFicheSaisieEtablissement::TFicheSaisieEtablissement(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheSaisieEtablissement"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  // The right margin is 12 pixels: the name panel starts at 165 and is 420 - 177 = 243 wide,
  // ending at 408. The combo box ends at 380 and its button runs from 384 to the same 408.
  constexpr int Largeur = 420;
  LabelTitre = Label(c, "LabelTitre", "", QRect(12, 10, Largeur - 24, 20));
  LabelNom = Label(c, "LabelNom", Traduire("FicParametreEtablissementIdentiteNom"),
                   QRect(12, 40, 150, 22));
  PanelNom = new QWidget(c);
  PanelNom->setObjectName(QStringLiteral("PanelNom"));
  PanelNom->setGeometry(165, 40, Largeur - 177, 22);
  EditNom = Saisie(PanelNom, "EditNom", LongueurNom, false, QRect(0, 0, Largeur - 177, 22));
  LabelNumero = Label(c, "LabelNumero", Traduire("FicParametreEtablissementIdentiteNumero"),
                      QRect(12, 70, 150, 22));
  PanelNumero = new QWidget(c);
  PanelNumero->setObjectName(QStringLiteral("PanelNumero"));
  PanelNumero->setGeometry(165, 70, 110, 22);
  EditNumero = Saisie(PanelNumero, "EditNumero", LongueurNumero, false, QRect(0, 0, 110, 22));
  LabelType = Label(c, "LabelType", Traduire("FicParametreEtablissementIdentiteType"),
                    QRect(12, 100, 150, 22));
  CBTypeEtablissement = new QComboBox(c);
  CBTypeEtablissement->setObjectName(QStringLiteral("CBTypeEtablissement"));
  CBTypeEtablissement->setGeometry(165, 100, Largeur - 205, 22);
  BtnTypeEtablissement = new QToolButton(c);
  BtnTypeEtablissement->setObjectName(QStringLiteral("BtnTypeEtablissement"));
  BtnTypeEtablissement->setText(QStringLiteral("..."));
  BtnTypeEtablissement->setGeometry(Largeur - 36, 100, 24, 22);
  // Sets BtnValider and BtnAnnuler, so it comes before the connection to BtnValider below.
  BoutonsValiderAnnuler(c, Largeur, 136, BtnValider, BtnAnnuler);
  SetClientSize(Largeur, 172);

  // textEdited is emitted for the user's typing but not for setText, so Actualiser can rewrite the
  // box without coming back here.
  connect(EditNom, &QLineEdit::textEdited, this, [this](const QString& texte) {
    Nom = DepuisQString(texte);
    Actualiser();
  });
  connect(EditNumero, &QLineEdit::textEdited, this, [this](const QString& texte) {
    Numero = DepuisQString(texte).substr(0, LongueurNumero);
    Actualiser();
  });
  connect(BtnTypeEtablissement, &QToolButton::clicked, this,
          &TFicheSaisieEtablissement::BtnTypeEtablissementClick);
  connect(CBTypeEtablissement, &QComboBox::activated, this,
          &TFicheSaisieEtablissement::CBTypeEtablissementChange);
  connect(BtnValider, &QAbstractButton::clicked, this, &TFicheSaisieEtablissement::BtnValiderClick);
}

// The filling waits for the display because callers set the fields after the constructor has
// returned.
void TFicheSaisieEtablissement::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  FormShow();
}

void TFicheSaisieEtablissement::FormShow() {
  TUniteTable* etablissements = Etablissements();
  // Name and kind are read from the base, but Numero keeps what the caller set. Through
  // SaisirEtablissement it is empty, so Valider stays disabled until a number is typed.
  if (Etablissement != 0 && etablissements) {
    LabelTitre->setText(VersQString(Traduire("FicSaisieEtablissementLabelTitreModif")));
    SetCaption(Titre.empty() ? Traduire("FicSaisieEtablissementTitreModif") : Titre);
    Nom = etablissements->TexteDuChamp(Etablissement, DecrireNom);
    GenreEtablissement =
        static_cast<std::uint32_t>(etablissements->ValeurDuModificateur(Etablissement, ChampGenre));
  } else {
    LabelTitre->setText(VersQString(Traduire("FicSaisieEtablissementLabelTitre")));
    SetCaption(Titre.empty() ? Traduire("FicSaisieEtablissementTitre") : Titre);
  }
  EditNom->setText(VersQString(Nom));
  RemplirGenres();
  AfficherGenre();
  // Also puts Numero into its box, which nothing above has done.
  Actualiser();
  EditNom->setFocus();
}

void TFicheSaisieEtablissement::RemplirGenres() {
  CBTypeEtablissement->clear();
  TUniteTable* genres = Genres();
  // Without a table of kinds the list of numbers is empty, so the loop never reaches the null
  // pointer.
  for (std::uint32_t numero : GenresParLibelle()) {
    const std::string libelle = genres->TexteDuChamp(numero, DecrireLibelleGenre);
    CBTypeEtablissement->addItem(VersQString(libelle.empty() ? Traduire("FicEtatAucun") : libelle));
  }
}

// Finds the row by the kind's place in label order: with kinds 12, 5, 9 in that order, kind 9
// selects row 2. The list must have been filled from the same order first.
void TFicheSaisieEtablissement::AfficherGenre() {
  const std::vector<std::uint32_t> genres = GenresParLibelle();
  const auto it = std::find(genres.begin(), genres.end(), GenreEtablissement);
  CBTypeEtablissement->setCurrentIndex(it == genres.end() ? 0
                                                          : static_cast<int>(it - genres.begin()));
}

void TFicheSaisieEtablissement::Actualiser() {
  BtnValider->setEnabled(!Numero.empty() && !Nom.empty());
  // The boxes are rewritten only when they differ, because setText sends the cursor to the end and
  // would disturb typing in the middle of a text.
  if (DepuisQString(EditNumero->text()) != Numero) EditNumero->setText(VersQString(Numero));
  if (DepuisQString(EditNom->text()) != Nom) EditNom->setText(VersQString(Nom));
}

void TFicheSaisieEtablissement::BtnTypeEtablissementClick() {
  const auto& choisir = FicSaisieEtablissement::Services.ChoisirGenre;
  if (!choisir) {
    CBTypeEtablissement->showPopup();
    return;
  }
  // The typing in progress counts.
  for (QLineEdit* e : {EditNom, EditNumero})
    if (e->hasFocus()) e->clearFocus();
  // The service works on a copy, so a cancelled choice leaves the current kind as it was. The list
  // is refilled either way, to show the kinds as they now stand in the table.
  std::uint32_t genre = GenreEtablissement;
  if (choisir(genre)) GenreEtablissement = genre;
  RemplirGenres();
  AfficherGenre();
}

void TFicheSaisieEtablissement::CBTypeEtablissementChange(int indice) {
  const std::vector<std::uint32_t> genres = GenresParLibelle();
  // Rejects the -1 of an empty selection and a row beyond the kinds just read again.
  if (indice >= 0 && static_cast<std::size_t>(indice) < genres.size())
    GenreEtablissement = genres[static_cast<std::size_t>(indice)];
}

void TFicheSaisieEtablissement::BtnValiderClick() {
  TUniteTable* t = Etablissements();
  // For a new establishment there is nothing to write: the caller takes the values from the fields
  // once the dialog has closed.
  if (Etablissement == 0 || !t || !t->Existe(Etablissement)) return;
  TGardePosition position(*t);
  // The setters take no establishment number, they act on the current record, hence the move
  // first. The guard is created before the position changes.
  bool ok = t->AllerA(Etablissement);
  if (ok) {
    ShortString<LongueurNom> nom;
    nom = Nom;
    Modifier(*t, ChampNom, nom);
    Modifier(*t, ChampGenre, GenreEtablissement);
    ShortString<LongueurNumero> numero;
    numero = Numero;
    // The same number unchanged is no change; another establishment's is refused.
    ok = t->TexteDuChamp(Etablissement, DecrireNumeroRNE) == numero.str() ||
         Modifier(*t, ChampNumeroRNE, numero);
  }
  if (!ok) {
    VclDialogue::AfficherMessage(
        true, Traduction::TraduireFormat("FicSaisieEtablissementNumeroExistant", Numero), "",
        gmInformation, BoutonsDeValeur(1u << mdbOk));
    // Withdraws the validation so that the dialog stays open and the number can be corrected.
    SetModalResult(0);
  }
}

namespace FicSaisieEtablissement {

void CompleterEtablissementPrincipal() {
  TUniteTable* t = Etablissements();
  if (!t) return;
  std::uint32_t principal = 0;
  t->Parcourir(IndexRang, [&] {
    principal = t->NumeroCourant();
    // True ends the walk at the first record, which in rank order is the main establishment. The
    // dialog opens only after the walk is over.
    return true;
  });
  if (principal != 0) SaisirEtablissement(principal);
}

bool SaisirEtablissement(std::uint32_t etablissement) {
  // The form lives on the stack, which suits a modal dialog: ShowModal returns only once it is
  // closed.
  TFicheSaisieEtablissement fiche(FenetreDeRattachement());
  fiche.Etablissement = etablissement;
  return fiche.ShowModal() == mrOk;
}

bool SaisirDeuxiemeEtablissement(std::string& numero, std::string& nom, std::uint32_t& genre) {
  TFicheSaisieEtablissement fiche(FenetreDeRattachement());
  fiche.Titre = Traduire("FicSaisieEtablissementTitreDeuxieme");
  fiche.Numero = numero;
  fiche.Nom = nom;
  fiche.GenreEtablissement = genre;
  // When cancelled, the caller's three variables keep the values they came with. Etablissement
  // stays 0 here, so validating writes nothing to the base.
  if (fiche.ShowModal() != mrOk) return false;
  numero = fiche.Numero;
  nom = fiche.Nom;
  genre = fiche.GenreEtablissement;
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicSaisieEtablissement);
  // Emptied before being declared as a hook, so a new start does not keep a function installed
  // earlier.
  Services = {};
  Crochets::Declarer("FicSaisieEtablissement::Services", "zem_store_ecrans", Services,
                     {ZEM_CROCHET(TServices, ChoisirGenre, "FicParametreEtablissementIdentite")});
}

}  // namespace FicSaisieEtablissement
}  // namespace zem
