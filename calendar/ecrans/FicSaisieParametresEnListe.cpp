/*
 * An editable settings page for one kind of short reference list. The kind is settled at
 * construction, and what is particular to it (columns, rows, creation, colours) comes from the
 * descriptor GenreListe returns, so the methods mostly turn a row into a record number and hand it
 * to WinPrApp. Actualiser is the hub: it reloads Lignes, puts the selection back on the same
 * record and runs Selection, which moves the table's current record. A page of families also holds
 * a second page of this class, fed through the shared FamilleDesSousFamilles. Initialiser
 * registers the tabs whose factories build these pages.
 */
#include "calendar/ecrans/FicSaisieParametresEnListe.h"

#include <algorithm>
#include <charconv>

#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicPrApp.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSousFamille.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "framework/controles/Saisies.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinColorDialog.h"
#include "ui/store/ControlesFiches.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace FicSaisieParametresEnListe {
namespace {

// The last two entries are the two halves of one caption. Actualiser puts the count between them,
// so three unused disciplines give "Supprimer les disciplines inutilisées (3 en rouge)".
const Traduction::TTexte TextesFicSaisieParametresEnListe[] = {
    {"WinEtatAlternances", "Alternances"},
    {"FicParamGenerauxStrNbSemaines", "Nombre de semaines du cycle d'alternance :"},
    {"FicParamGenerauxLeNombreSemainesSup0",
     "Le nombre de semaines du cycle d'alternance va de 1 à 52."},
    {"FicParamGenerauxActualisationDesNumerateurs",
     "Les numérateurs des alternances ont été mis à jour pour ce nombre de semaines."},
    {"WinEtatPagePonderation", "Pondérations"},
    {"WinEtatPageDiscipline", "Disciplines"},
    {"WinEtatPageNiveau", "Niveaux"},
    {"WinEtatPageModalite", "Modalités"},
    {"WinEtatPageAbsence", "Motifs d'absence"},
    {"WinEtatLibelleCours", "Libellés des cours"},
    {"FicParametreFamillesMatieres", "Matières"},
    {"FicParametreFamillesProfesseurs", "Professeurs"},
    {"FicParametreFamillesEleves", "Élèves"},
    {"WinConstNouveau", "Nouveau"},
    {"FicParamGenerauxSupprimerDisciplines",
     "Voulez-vous supprimer les disciplines qui ne sont utilisées par aucun cours ni aucune "
     "ressource ?"},
    {"FicPrAppSupprimerLesDisciplinesInutilisees", "Supprimer les disciplines inutilisées ("},
    {"FicPrAppenrouge", " en rouge)"},
};

}  // namespace

std::uint32_t NombreDisciplinesInutilisees() { return WinPrApp::NombreDisciplinesInutilisees(); }
const TGenreListe* GenreDeListe(std::int32_t genre) { return WinPrApp::GenreDeListe(genre); }
bool LirePonderation(const std::string& texte, std::int32_t& milliemes) {
  return WinPrApp::LirePonderation(texte, milliemes);
}
std::string TextePonderation(std::int32_t milliemes) { return WinPrApp::TextePonderation(milliemes); }
std::uint32_t NumerateurPourCycle(std::string_view code, std::uint32_t ancien, std::uint32_t n) {
  return WinPrApp::NumerateurPourCycle(code, ancien, n);
}
void RecalculerNumerateurs() { WinPrApp::RecalculerNumerateurs(); }

}  // namespace FicSaisieParametresEnListe

namespace L = FicSaisieParametresEnListe;
using Traduction::Traduire;

// The order of the steps counts: the kind is settled before the descriptor is looked up, the
// columns are declared before the width of the list is measured, and the first Actualiser comes
// last because it uses the button, the weeks' entry and the sub-families' page.
TFicheSaisieParametresEnListe::TFicheSaisieParametresEnListe(QWidget* owner, std::int32_t genre)
    : TXeSkinFrame(owner), genre_(genre) {
  setObjectName(QStringLiteral("FicheSaisieParametresEnListe"));
  // A negative kind is replaced by the one of the settings window's current tab. Without a window
  // or a current tab it stays negative, which is why the descriptor is tested for null before each
  // use below.
  if (genre_ < 0 && FicParametre::FicheParametresPrincipale &&
      FicParametre::FicheParametresPrincipale->OngletCourant())
    genre_ = FicParametre::FicheParametresPrincipale->OngletCourant()->GenreListe;
  const L::TGenreListe* g = GenreListe();
  const bool consultation = WinFichier::EnConsultation();
  TitreListePreferences =
      ControlesFiches::Label(this, "TitreListePreferences", g ? Traduire(g->CleTitre) : "",
                             QRect(10, 6, 400, 22));
  QFont gras = TitreListePreferences->font();
  gras.setBold(true);
  TitreListePreferences->setFont(gras);
  ListePreferences = new TXeSkinListe(this);
  ListePreferences->setObjectName(QStringLiteral("ListePreferences"));
  ListePreferences->SetXeSkinData(Habillage(1));
  // The titles, then the creation row; no sort cursor, one row at a time.
  ListePreferences->SetFixedCols(0);
  ListePreferences->SetRowCount(2);
  ListePreferences->SetFixedRows(2);
  ListePreferences->SetLibelleCreationCourt(Traduire("WinConstNouveau"));
  ListePreferences->SetLibelleCreationLong(Traduire("WinConstNouveau"));
  TZemOptions zem;
  // In consultation the option set stays empty, so the list offers neither creation, change nor
  // deletion. Otherwise the creation row also needs a kind that has a Creer function.
  if (!consultation) {
    zem.Inclure(AvecSuppression);
    zem.Inclure(AvecModification);
    if (g && g->Creer) zem.Inclure(AvecCreation);
  }
  ListePreferences->SetZemOptions(zem);
  TListOptions options;
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goHorzLine, goThumbTracking})
    options.Inclure(o);
  // Vertical lines between the cells of every kind but the weightings.
  if (genre_ != 1) {
    options.Inclure(goVertLine);
  }
  ListePreferences->SetOptions(options);
  ListePreferences->SetScrollBars(TScrollStyle::ssVertical);
  TZemCustomList& interne = *ListePreferences->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  // Nothing moves while a cell is being edited: otherwise the current record and the sub-families
  // could change in the middle of an entry.
  interne.SurSelection = [this](TZemCustomList& l) {
    if (!l.EditionEnCours()) Selection();
  };
  interne.SurParseur = [this](TZemCustomList&, const std::string& texte) {
    return FicPrApp::Chercher(*this, texte);
  };
  // Beside the dragged row, the text of its first column that has one (a
  // reason's label, a site's name, past their colour).
  interne.SurAccederInfoFantome = [this](TZemCustomList&, int, int) {
    const L::TGenreListe* genreListe = GenreListe();
    if (!genreListe || LigneSelectionnee() < 0) return std::string();
    for (std::size_t c = 0; c < genreListe->Colonnes.size(); ++c)
      if (!genreListe->Colonnes[c].Couleur)
        return Texte(LigneSelectionnee(), static_cast<int>(c));
    return std::string();
  };
  // An entry that ends is never taken for one going on.
  interne.SurTerminerEdition = [](TZemCustomList&) { WinPrApp::SaisieEnchainee = false; };
  // In consultation no deletion handler is installed at all; ListePreferencesSurSuppression tests
  // the same condition again because it is public and can be called directly.
  if (!consultation)
    interne.SurSuppression = [this](TZemCustomList&) { ListePreferencesSurSuppression(); };
  FicPrApp::DeclarerColonnes(*this);
  // The families' lists leave room at their right for their sub-families;
  // the sites' list shares its page with the journeys between them.
  const bool famille = genre_ == 6 || genre_ == 16 || genre_ == 17;
  // The width is known only once the columns are declared, and never goes under 120.
  const int largeurListe = std::max(ListePreferences->LargeurNecessaire(), 120);
  // The disciplines' list is shorter to make room for its button: 328 high from y = 32, it puts
  // the button at 32 + 328 + 8 = 368.
  const int hauteurListe = genre_ == 2 ? 328 : genre_ == WinPrApp::GenreSites ? 200 : 360;
  ListePreferences->setGeometry(5, 32, largeurListe, hauteurListe);
  // The button and the weeks' controls are made for every kind and merely hidden where they do not
  // apply, so their pointers can be used on any page.
  BtnSupprimer = new QPushButton(this);
  BtnSupprimer->setObjectName(QStringLiteral("BtnSupprimer"));
  BtnSupprimer->setGeometry(5, 32 + hauteurListe + 8, std::max(largeurListe, 300), 26);
  BtnSupprimer->setVisible(genre_ == 2);
  connect(BtnSupprimer, &QPushButton::clicked, this,
          &TFicheSaisieParametresEnListe::BtnSupprimerClick);
  // The weeks of the cycle over the first two columns' right.
  const int xSemaines = std::max(largeurListe + 20, 500);
  LabelNbSemaines = ControlesFiches::Label(this, "LabelNbSemaines",
                                           Traduire("FicParamGenerauxStrNbSemaines"),
                                           QRect(xSemaines, 32, 230, 40));
  LabelNbSemaines->setWordWrap(true);
  EditNombreSemaine =
      ControlesFiches::Saisie(this, "EditNombreSemaine", 2, false, QRect(xSemaines, 76, 50, 24));
  EditNombreSemaine->setReadOnly(consultation);
  EditNombreSemaine->setEnabled(!consultation);
  LabelNbSemaines->setVisible(genre_ == 0);
  EditNombreSemaine->setVisible(genre_ == 0);
  connect(EditNombreSemaine, &QLineEdit::returnPressed, this,
          [this] { SaisirNombreSemaines(DepuisQString(EditNombreSemaine->text())); });
  // Only Enter stores the value. It emits returnPressed before editingFinished, so the refresh
  // then shows the number just stored; leaving the field by losing the focus emits editingFinished
  // alone, and the refresh puts the stored number back over what was typed.
  connect(EditNombreSemaine, &QLineEdit::editingFinished, this, [this] { Actualiser(); });
  if (famille) {
    // The kind given here must stay outside the three tested by famille, or each page would build
    // another without end. It is made before the refresh below, which fills it through Selection.
    SousFamilles = new TFicheSaisieParametresEnListe(this, L::GenreSousFamilles);
    SousFamilles->setObjectName(QStringLiteral("ListeComplementaire"));
    SousFamilles->setGeometry(largeurListe + 15, 0, 330, 440);
  }
  // Mode 0 for the first filling, as there is no selection yet to keep in view.
  Actualiser(0);
}

// Zero stands for "no record" throughout the page. With Lignes holding {12, 7}, row 1 gives 7,
// while rows 2 and -1 give 0, so the -1 of LigneSelectionnee can be passed straight in.
std::uint32_t TFicheSaisieParametresEnListe::Numero(int ligne) const {
  return ligne >= 0 && ligne < NombreLignes() ? Lignes[static_cast<std::size_t>(ligne)] : 0;
}

// The text is read through the column's Lire at each call and not kept here, so a redraw shows the
// record as it stands. An unknown row or column gives an empty text.
std::string TFicheSaisieParametresEnListe::Texte(int ligne, int colonne) const {
  const L::TGenreListe* g = GenreListe();
  const std::uint32_t n = Numero(ligne);
  if (!g || n == 0 || colonne < 0 || colonne >= static_cast<int>(g->Colonnes.size())) return {};
  return g->Colonnes[static_cast<std::size_t>(colonne)].Lire(n);
}

// Reads the option that Actualiser sets, so the answer is the state of the list at its last
// refresh and not a fresh question to the kind.
bool TFicheSaisieParametresEnListe::CreationOuverte() const {
  return ListePreferences->GetZemOptions().Contient(AvecCreation);
}

// Gras, like EnRouge below, is an optional function of the kind: where it is absent, no row gets
// that style.
bool TFicheSaisieParametresEnListe::EnGras(int ligne) const {
  const L::TGenreListe* g = GenreListe();
  const std::uint32_t n = Numero(ligne);
  return g && n != 0 && g->Gras && g->Gras(n);
}

bool TFicheSaisieParametresEnListe::EnRouge(int ligne) const {
  const L::TGenreListe* g = GenreListe();
  const std::uint32_t n = Numero(ligne);
  return g && n != 0 && g->EnRouge && g->EnRouge(n);
}

TColor TFicheSaisieParametresEnListe::Fond(int ligne, int colonne) const {
  return FicPrApp::FondCellule(*this, ligne, colonne);
}

// A row outside the list clears the selection instead of being ignored, and the notification still
// runs. Rows count from 0 here and the list's own include the fixed ones, so with two fixed rows
// data row 3 is list row 5.
void TFicheSaisieParametresEnListe::SelectionnerLigne(int ligne) {
  TZemCustomList& l = *ListePreferences->ListeInterne();
  if (ligne < 0 || ligne >= NombreLignes()) {
    l.ViderSelectionEtNotifier();
    return;
  }
  l.SelectionnerLigneSeule({0, ligne + l.FixedRows()});
}

// The list numbers its data rows from 1 and this page from 0, hence the subtraction; with several
// rows selected the first one answers.
int TFicheSaisieParametresEnListe::LigneSelectionnee() const {
  return ListePreferences->NombreLignesSelectionnees() > 0
             ? ListePreferences->LigneSelectionnee(1) - 1
             : -1;
}

// Without a selected record the table's current record stays where it was, but the sub-families
// are still refreshed, for family 0.
void TFicheSaisieParametresEnListe::Selection() {
  // The record of the first selected row becomes current.
  const L::TGenreListe* g = GenreListe();
  const std::uint32_t n = Numero(LigneSelectionnee());
  if (g && n != 0) g->Unite().AllerA(n);
  ActualiserSousFamilles();
}

// The family goes into a variable shared with WinPrApp, so it must be set before the nested page
// reloads its rows. The nested selection is cleared first, since it belonged to the previous
// family; a refresh of the families therefore also drops the sub-family selected. The nested page
// has no sub-page of its own, which ends the chain at the test above.
void TFicheSaisieParametresEnListe::ActualiserSousFamilles() {
  if (!SousFamilles) return;
  L::FamilleDesSousFamilles = Numero(LigneSelectionnee());
  SousFamilles->ListePreferences->ViderSelection();
  SousFamilles->Actualiser();
}

void TFicheSaisieParametresEnListe::Actualiser(int mode) {
  const L::TGenreListe* g = GenreListe();
  if (!g) return;
  if (genre_ == 0) EditNombreSemaine->setText(QString::number(L::Cycle()));
  if (genre_ == 2) {
    const std::uint32_t inutilisees = L::NombreDisciplinesInutilisees();
    BtnSupprimer->setText(
        VersQString(Traduire("FicPrAppSupprimerLesDisciplinesInutilisees") +
                    std::to_string(inutilisees) + Traduire("FicPrAppenrouge")));
    BtnSupprimer->setEnabled(inutilisees != 0 && !WinFichier::EnConsultation());
  }
  // No creation row while the list makes none.
  if (g->Creer && !WinFichier::EnConsultation()) {
    TZemOptions zem = ListePreferences->GetZemOptions();
    // A kind without a CreationOuverte function keeps its creation row open; one that has it is
    // asked again at each refresh.
    if (!g->CreationOuverte || g->CreationOuverte())
      zem.Inclure(AvecCreation);
    else
      zem.Exclure(AvecCreation);
    ListePreferences->SetZemOptions(zem);
  }
  // The selected record keeps its selection wherever it goes.
  const std::uint32_t choisi = Numero(LigneSelectionnee());
  // The selected record had to be read before this line, since the selected row is an index into
  // the old Lignes. If record 7 was on row 1 of {12, 7} and the reload gives {7, 12, 15}, the
  // selection goes to row 0, which the list calls 1. A record that is gone leaves nothing
  // selected.
  Lignes = g->Lignes();
  const int n = NombreLignes();
  // Compared before InitialiserLignes changes the row count. With the same count the cells may
  // still hold new texts, so a redraw is asked for explicitly.
  const bool memeNombre = ListePreferences->GetRowCount() - ListePreferences->GetFixedRows() == n;
  ListePreferences->ViderSelection();
  if (choisi != 0)
    for (int r = 0; r < n; ++r)
      if (Lignes[static_cast<std::size_t>(r)] == choisi) ListePreferences->SelectionnerLigne(r + 1);
  ListePreferences->InitialiserLignes(n, mode, 0);
  if (memeNombre) ListePreferences->Invalider();
  // Brings the current record and the sub-families in line with the rows just loaded, including
  // when the selected record has disappeared.
  Selection();
}

// Three outcomes are told apart: a write returns true and emits Modifiee, a refusal returns false,
// and any other outcome returns true without a signal. The rows are not reloaded here.
bool TFicheSaisieParametresEnListe::SaisirCellule(int ligne, int colonne, const std::string& texte) {
  const L::TGenreListe* g = GenreListe();
  if (!g) return false;
  const WinPrApp::TIssueSaisie issue = WinPrApp::SaisirCellule(*g, Numero(ligne), colonne, texte);
  if (issue == WinPrApp::TIssueSaisie::Ecrite) emit Modifiee();
  return issue != WinPrApp::TIssueSaisie::Refusee;
}

bool TFicheSaisieParametresEnListe::EntrerCellule(int ligne, int colonne, bool enchainee) {
  const L::TGenreListe* g = GenreListe();
  if (!g || ligne < 0 || ligne >= NombreLignes()) return false;
  // The flag is shared by all the pages, so it is raised only for the length of the call and
  // lowered straight after.
  WinPrApp::SaisieEnchainee = enchainee;
  const WinPrApp::TIssueSaisie issue = WinPrApp::EntrerCellule(*g, Numero(ligne), colonne);
  WinPrApp::SaisieEnchainee = false;
  // A cell that toggles has done its work at the click: the page is refreshed and false is
  // returned, so no text entry is to follow. True is kept for a cell that may be entered.
  if (issue == WinPrApp::TIssueSaisie::Basculee) {
    Actualiser();
    emit Modifiee();
  }
  return issue == WinPrApp::TIssueSaisie::Ecrite;
}

bool TFicheSaisieParametresEnListe::ChoisirCouleur(int ligne, int colonne) {
  const L::TGenreListe* g = GenreListe();
  const std::uint32_t n = Numero(ligne);
  if (!g || n == 0 || colonne < 0 || colonne >= static_cast<int>(g->Colonnes.size())) return false;
  const L::TColonneListe& c = g->Colonnes[static_cast<std::size_t>(colonne)];
  // Both functions are needed: a column that only shows a colour does not open the dialog.
  if (!c.Couleur || !c.EcrireCouleur) return false;
  TXebsSkinColorDialog dialogue(window());
  dialogue.Color = static_cast<TColor>(c.Couleur(n));
  // Cancelling leaves before anything is written or refreshed. After a choice the write goes by
  // record number, which does not depend on the row.
  if (!dialogue.Execute()) return false;
  const bool ecrite = WinPrApp::SaisirCouleur(*g, n, colonne, static_cast<std::uint32_t>(dialogue.Color));
  if (ecrite) FicParametre::SignalerModification();
  Actualiser();
  if (ecrite) emit Modifiee();
  return ecrite;
}

bool TFicheSaisieParametresEnListe::Creer(const std::string& texte) {
  return Creer(std::vector<std::string>{texte});
}

bool TFicheSaisieParametresEnListe::Creer(const std::vector<std::string>& textes) {
  const L::TGenreListe* g = GenreListe();
  if (!g) return false;
  const bool cree = WinPrApp::Creer(*g, textes);
  // The rows are reloaded even after a refusal, and before the signal, so whoever receives
  // Modifiee finds the new row already in Lignes.
  Actualiser();
  if (cree) emit Modifiee();
  return cree;
}

// Surrounding spaces are dropped and the rest must be a whole number: " 12 " gives 12, while "12a"
// fails because the parse stops before the end, "-3" because an unsigned parse takes no sign, and
// 0 or 53 because of the range. An entry of spaces alone returns false without a message.
bool TFicheSaisieParametresEnListe::SaisirNombreSemaines(const std::string& texte) {
  std::uint32_t v = 0;
  const std::size_t debut = texte.find_first_not_of(' ');
  const std::string t =
      debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
  if (t.empty()) return false;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (erreur != std::errc{} || fin != t.data() + t.size() || v < 1 || v > 52) {
    FicParametre::Refuser(Traduire("FicParamGenerauxLeNombreSemainesSup0"));
    Actualiser();
    return false;
  }
  // A reference into the preferences, so the assignment below changes the stored setting itself.
  // Typing the number already in force skips the message and the recalculation and only refreshes.
  std::int32_t& denominateur = WinPreference::InfosBaseCourante().DenominateurAlternance;
  if (static_cast<std::uint32_t>(denominateur) != v) {
    denominateur = static_cast<std::int32_t>(v);
    VclDialogue::AfficherMessage(true, Traduire("FicParamGenerauxActualisationDesNumerateurs"), "",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    // Must follow the assignment: the call receives no number of weeks, only what the preferences
    // now hold.
    L::RecalculerNumerateurs();
    FicParametre::SignalerModification();
  }
  Actualiser();
  return true;
}

void TFicheSaisieParametresEnListe::ListePreferencesSurSuppression() {
  const L::TGenreListe* g = GenreListe();
  const std::uint32_t n = Numero(LigneSelectionnee());
  if (!g || n == 0 || WinFichier::EnConsultation()) return;
  const bool supprimee = WinPrApp::SupprimerLigne(*g, n);
  // Cleared before the refresh, so that Actualiser does not look for a record that no longer
  // exists. When the deletion is refused or declined, the selection stays.
  if (supprimee) ListePreferences->ListeInterne()->ViderSelectionEtNotifier();
  Actualiser();
  if (supprimee) emit Modifiee();
}

void TFicheSaisieParametresEnListe::BtnSupprimerClick() {
  // A value being typed is ended first, and that is all the click does.
  if (Saisies::TerminerSaisieEnCours(false)) return;
  if (VclDialogue::AfficherMessage(true, Traduire("FicParamGenerauxSupprimerDisciplines"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  // The selected discipline may be among those about to go, so the selection is dropped before the
  // deletion and not after it.
  ListePreferences->ListeInterne()->ViderSelectionEtNotifier();
  WinDiscipline::SupprimerDisciplinesInutilisees();
  FicParametre::SignalerModification();
  Actualiser();
}

namespace FicSaisieParametresEnListe {

void Initialiser() {
  Traduction::AjouterTextes(TextesFicSaisieParametresEnListe);
  // The texts of the lists the page shows.
  WinPrApp::Initialiser();
  struct TOngletListe {
    const char* Groupe;
    const char* Code;
    const char* CleTitre;
    int Rang;
    std::int32_t Genre;       // the tab's kind of list
    std::int32_t GenrePage;   // the kind the page shows
  };
  // Rank and kind are separate numbers: the course labels stand at rank 6 with kind 7, because 6
  // is the subjects' families. The three family tabs share the tab kind 6, and only the page kind
  // (6, 16 or 17) tells them apart.
  static constexpr TOngletListe Onglets[] = {
      {"GEN", "ALT", "WinEtatAlternances", 0, 0, 0},
      {"GEN", "POND", "WinEtatPagePonderation", 1, 1, 1},
      {"GEN", "DISC", "WinEtatPageDiscipline", 2, 2, 2},
      {"GEN", "NIV", "WinEtatPageNiveau", 3, 3, 3},
      {"GEN", "MODALITE", "WinEtatPageModalite", 4, 4, 4},
      {"GEN", "MOTABS", "WinEtatPageAbsence", 5, 5, 5},
      {"GEN", "LIBCOURS", "WinEtatLibelleCours", 6, 7, 7},
      {"FAM", "FAMMAT", "FicParametreFamillesMatieres", 0, 6, 6},
      {"FAM", "FAMPROF", "FicParametreFamillesProfesseurs", 1, 6, 16},
      {"FAM", "FAMELEVE", "FicParametreFamillesEleves", 2, 6, 17},
  };
  for (const TOngletListe& o : Onglets) {
    // The factory keeps its own copy of the page kind and builds a new page at each call; no page
    // is made during the registration.
    TOngletParametre onglet{o.Groupe, o.Code, o.CleTitre, o.Rang,
                            [genre = o.GenrePage](QWidget* owner) {
                              return new TFicheSaisieParametresEnListe(owner, genre);
                            },
                            o.Genre, {}};
    // The students' families only where students are managed.
    if (o.GenrePage == 17)
      onglet.Visible = [] { return WinPreference::InfosBaseCourante().GererEleves != 0; };
    FicParametre::EnregistrerOnglet(std::move(onglet));
  }
}

}  // namespace FicSaisieParametresEnListe
}  // namespace zem
