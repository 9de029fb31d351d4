/*
 * Shows the students as a sortable, filtered list whose extra row creates new ones, with the parts
 * and groups of the first selected student beside it. Cell editors, menu operations and filter
 * combos write through WinAffEleve, then ask WinAffichage to refresh; Actualiser rebuilds the rows
 * while keeping the selection. The rows come from lignes_, which DefinirColonnes creates and
 * Masquer drops, so the methods reading it test it first. The filter and the sort column live in
 * WinAffEleve and are shared with other code, so the window copies its changes there.
 */
#include "ui/groups/FicListeEleve.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "calendar/ecrans/FicParamPrefGenerales.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace FicListeEleve {
namespace {

namespace E = WinAffEleve;
namespace RE = WinRelationRessourceEleve;
using Traduction::Traduire;

// The students' kind of the display framework.
constexpr std::uint8_t GenreListe = 4;

// Initialiser registers these texts before the window's factory, because the constructor and the
// column definitions look them up by key.
const Traduction::TTexte Textes[] = {
    {"FicListeEleveTitre", "Élèves"},
    {"FicListeEleveTitreLong", "Liste des élèves"},
    {"FicListeEleveNouveauCourt", "Nouveau"},
    {"FicListeEleveNouveauLong", "Créer un élève"},
    {"FicListeEleveHintPersonnaliserListe", "Personnaliser la liste des élèves"},
    {"FicListeEleveHintNom", "Nom de l'élève"},
    {"FicListeEleveHintPrenom", "Prénom de l'élève"},
    {"FicListeEleveHintNaissance", "Date de naissance (jj/mm/aaaa)"},
    {"FicListeEleveHintSexe", "Sexe (M ou F)"},
    {"FicListeEleveHintClasse", "Classe de l'élève"},
    {"FicListeEleveHint", ""},
    {"FicListeEleveFiltre", "Afficher :"},
    {"WinAffEleveAucune", "Aucune"},
    {"WinAffEleveSansRegime", "Sans régime"},
    {"WinAffEleveSansRegimeSortie", "Sans régime de sortie"},
    {"FicAffLstPartiesPartiesDeLEleve", "Parties de l'élève"},
    {"FicAffLstPartiesGroupesDeLEleve", "Groupes de l'élève"},
    {"FicAffLstPartiesSelectionnerEleve", "Sélectionnez un élève"},
    {"FicAffLstPartiesEleveDansAucuneClasse", "L'élève n'est dans aucune classe"},
    {"FicAffLstPartiesPasDeParties", "Pas de partie"},
    {"FicAffLstPartiesPasDeGroupe", "Aucun groupe"},
};

// One column: its WinAffEleve identifier, its initial width and the key of its hint. The
// identifier also indexes E::NomsColonnes and the row's Textes, so the three must stay aligned.
struct TColonne {
  std::uint8_t Colonne;
  int Largeur;
  const char* Bulle;
};
// DefinirColonnes adds the columns in this order. The first four must stay name, first name, birth
// date and sex, since the entry order 1 to 4 is set by position.
const TColonne Colonnes[] = {
    {E::ColNom, 110, "FicListeEleveHintNom"},
    {E::ColPrenom, 90, "FicListeEleveHintPrenom"},
    {E::ColNaissance, 70, "FicListeEleveHintNaissance"},
    {E::ColSexe, 30, "FicListeEleveHintSexe"},
    {E::ColClasse, 60, "FicListeEleveHintClasse"},
    {E::ColMajeur, 45, "FicListeEleveHint"},
    {E::ColNoNation, 90, "FicListeEleveHint"},
    {E::ColFormation, 90, "FicListeEleveHint"},
    {E::ColOptions, 120, "FicListeEleveHint"},
    {E::ColGroupes, 120, "FicListeEleveHint"},
    {E::ColDelegue, 45, "FicListeEleveHint"},
    {E::ColRegime, 90, "FicListeEleveHint"},
    {E::ColRegimeSortie, 60, "FicListeEleveHint"},
};

// The kind under which column settings are stored and restored; it is separate from GenreListe,
// which identifies the selection.
std::uint8_t GenreColonnes() { return WinColon::GenreDuType(WinColon::TTypeListe::Eleves); }

}  // namespace

// A date typed as dd/mm/yyyy (or dd/mm/yy); false when it is none.
bool LireDate(const std::string& texte, TDateTime& date) {
  // Reads day, month and year in that order. The separators are read but not compared with
  // anything, so "3-5-2008" is accepted as well as "03/05/2008".
  int j = 0, m = 0, a = 0;
  char s1 = 0, s2 = 0;
  // Five conversions are needed, so an empty text or a date without its year is refused here. Text
  // after the year is ignored.
  if (std::sscanf(texte.c_str(), "%d%c%d%c%d", &j, &s1, &m, &s2, &a) != 5) return false;
  // Two-digit years split at 50: 51 gives 1951, while 50 gives 2050 and 8 gives 2008.
  if (a < 100) a += a > 50 ? 1900 : 2000;
  // The parts may be numbers and still form no date, as in 31/02/2008; the encoding decides that.
  return TryEncodeDate(a, m, j, date);
}

namespace {

std::vector<std::uint32_t> Selection() { return E::ElevesSelectionnes(); }

}  // namespace

// Offers the classes in a menu at the mouse cursor. Returns 0 for "Aucune", the class number
// otherwise, and -1 when the menu is dismissed, so callers must test the sign and not compare with
// zero.
std::int64_t ChoisirClasse() {
  QMenu menu;
  menu.addAction(VersQString(Traduire("WinAffEleveAucune")))->setData(0);
  const std::uint32_t defaut = WinClasse::NumeroClasseParDefaut();
  WinClasse::ParcourirClasses(WinClasse::IndexNom, [&] {
    const std::uint32_t c = WinClasse::Unite().NumeroCourant();
    // The default class is left out of the names, as "Aucune" already heads the menu.
    if (c != defaut)
      menu.addAction(VersQString(WinClasse::Unite().Tampon()->Nom.str().substr(0, 16)))
          ->setData(static_cast<qulonglong>(c));
    return false;
  });
  menu.setObjectName(QStringLiteral("MenuClasses"));
  // exec blocks until the menu closes and returns null without a choice. The action belongs to the
  // local menu, so its number is read before the function returns.
  const QAction* a = menu.exec(QCursor::pos());
  return a ? static_cast<std::int64_t>(a->data().toULongLong()) : -1;
}

// The regime or exit regime chosen in the program's selection pop-up:
// "Sans régime" first (none), then each one; "Nouveau" opens the reference
// list and the regime made there can be chosen at once. -1: none chosen.
std::int64_t ChoisirRegime(bool sortie) {
  // Shared by the counting and text callbacks, which the chooser receives by copy: a recount made
  // while it is open must change the very rows that Texte reads.
  auto regimes = std::make_shared<std::vector<std::uint32_t>>();
  const auto compter = [regimes, sortie] {
    // Restarts from a single 0, the "none" row, so repeated counts never pile up duplicates.
    regimes->assign(1, 0);
    // The default record (no regime) is the first row's.
    if (sortie)
      WinRegimeSortie::ParcourirRegimesSortie(0, [&] {
        const std::uint32_t n = WinRegimeSortie::Unite().NumeroCourant();
        if (n != WinRegimeSortie::NumeroRegimeSortieParDefaut()) regimes->push_back(n);
        return false;
      });
    else
      WinRegime::ParcourirRegimes(WinRegime::IndexLibelleLong, [&] {
        const std::uint32_t n = WinRegime::Unite().NumeroCourant();
        if (n != WinRegime::NumeroRegimeParDefaut()) regimes->push_back(n);
        return false;
      });
    return static_cast<std::uint32_t>(regimes->size());
  };
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire(sortie ? "FicLstEditionRegimesSortie" : "FicLstEditionRegimes");
  choix.Colonnes = {{"1", 260}};
  choix.NombreLignes = compter();
  choix.ObjetNouveau = sortie ? 19 : 18;
  choix.Recompter = compter;
  // Rows are counted from 0 here, whereas the rank returned by the chooser counts from 1 and keeps
  // 0 for no choice.
  choix.Texte = [regimes, sortie](std::uint32_t ligne, std::size_t) -> std::string {
    if (ligne >= regimes->size()) return std::string();
    const std::uint32_t n = (*regimes)[ligne];
    if (n == 0) return Traduire(sortie ? "WinAffEleveSansRegimeSortie" : "WinAffEleveSansRegime");
    if (!sortie) return WinRegime::Unite().Valeur(n, &TRegime::LibelleLong);
    const TRegimeSortie r = WinRegimeSortie::Unite().Vue()[n];
    return r.Code.str() + " " + r.Description.str().substr(0, 30);
  };
  // The chooser is an installable service; when none is installed the rank stays 0 and the result
  // is -1.
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  const std::uint32_t rang = choisir ? choisir(choix) : 0;
  // Recounted so that the rank is matched against the base as it stands now, including a regime
  // made through "Nouveau".
  compter();
  if (rang == 0 || rang > regimes->size()) return -1;
  // Rank 1 gives element 0, hence 0 for "none"; rank 3 gives the second regime listed.
  return (*regimes)[rang - 1];
}

// Registers the texts, the window's factory, the refresh service and the menu operations.
// Operations that write do nothing in consultation mode; selecting all stays available there.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "ELEVE", "",
      {"TFicheListeEleves", [] { return std::make_shared<TFicheListeEleves>(); }});
  FicParamPrefGenerales::Services.ChangerGestionEleves = &E::ChangerGestionEleves;
  // The flag passed by WinAffEleve is ignored: each request becomes a general refresh.
  E::Services.ActualiserListe = [](bool) { WinAffichage::ActualiserAffichage(true, 0, 0, 0); };
  namespace M = WinCommandesMenus;
  M::DefinirOperation("WinAffEleve.SupprimerSelection", [](std::int32_t) {
    if (!WinFichier::EnConsultation()) E::SupprimerElevesSelectionnes();
  });
  M::DefinirOperation("WinAffEleve.ToutSelectionnerEleves",
                      [](std::int32_t) { WinCustomFicheListe::ToutSelectionner(GenreListe); });
  M::DefinirOperation("WinAffEleve.ModifierClasse", [](std::int32_t) {
    // The selection is copied before the menu opens, so the class goes to the students selected
    // when the command was given.
    const std::vector<std::uint32_t> eleves = Selection();
    if (eleves.empty() || WinFichier::EnConsultation()) return;
    const std::int64_t classe = ChoisirClasse();
    // 0 must pass this test, because it is the choice "Aucune"; only a dismissed menu gives a
    // negative value.
    if (classe >= 0) E::AffecterClasse(eleves, static_cast<std::uint32_t>(classe));
    WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  });
  // One body serves both regimes. The flag is captured by value, so each registered operation
  // keeps its own after the loop ends.
  for (const bool sortie : {false, true})
    M::DefinirOperation(sortie ? "WinAffEleve.ModifierRegimeSortie" : "WinAffEleve.ModifierRegime",
                        [sortie](std::int32_t) {
                          const std::vector<std::uint32_t> eleves = Selection();
                          if (eleves.empty() || WinFichier::EnConsultation()) return;
                          const std::int64_t r = ChoisirRegime(sortie);
                          // A cancelled choice leaves without assigning anything or refreshing.
                          if (r < 0) return;
                          if (sortie)
                            E::AffecterRegimeSortie(eleves, static_cast<std::uint32_t>(r));
                          else
                            E::AffecterRegime(eleves, static_cast<std::uint32_t>(r));
                          WinAffichage::ActualiserAffichage(true, 0, 0, 0);
                        });
}

void Finaliser() {}

}  // namespace FicListeEleve

namespace FLE = FicListeEleve;
namespace E = WinAffEleve;
using Traduction::Traduire;

// Builds the widgets and wires their events; columns and rows come later, in Afficher. Everything
// visible hangs under PanelFenetreEleves, so moving that one panel to another parent moves the
// whole list.
TFicheListeEleves::TFicheListeEleves(QWidget* parent) : TCustomFicheListe(parent) {
  setObjectName(QStringLiteral("FicheListeEleves"));
  PanelFenetreEleves = new QWidget(this);
  PanelFenetreEleves->setObjectName(QStringLiteral("PanelFenetreEleves"));
  PanelTitreEleves = new TXeSkinPanelTitre(PanelFenetreEleves);
  PanelTitreEleves->setObjectName(QStringLiteral("PanelTitreEleves"));
  PanelTitreEleves->SetTypeTitre(TT_Principal);
  PanelTitreEleves->SetBoutonFermer(false);
  PanelFiltre = new QWidget(PanelFenetreEleves);
  PanelFiltre->setObjectName(QStringLiteral("PanelFiltre"));
  ComboTypeFiltre = new QComboBox(PanelFiltre);
  ComboTypeFiltre->setObjectName(QStringLiteral("ComboTypeFiltre"));
  ComboChoixFiltre = new QComboBox(PanelFiltre);
  ComboChoixFiltre->setObjectName(QStringLiteral("ComboChoixFiltre"));
  PanelListeEleves = new QWidget(PanelFenetreEleves);
  PanelListeEleves->setObjectName(QStringLiteral("PanelListeEleves"));
  ListeEleves = new TXeSkinListe(PanelListeEleves);
  ListeEleves->setObjectName(QStringLiteral("ListeEleves"));
  ListeEleves->SetXeSkinData(Habillage(1));
  PanelPartie = new QWidget(PanelFenetreEleves);
  PanelPartie->setObjectName(QStringLiteral("PanelPartie"));
  PanelNomEleve = new QLabel(PanelPartie);
  PanelNomEleve->setObjectName(QStringLiteral("PanelNomEleve"));
  PanelNomEleve->setStyleSheet(QStringLiteral("font-weight: bold"));
  ListePartie = new QListWidget(PanelPartie);
  ListePartie->setObjectName(QStringLiteral("ListePartie"));
  ListeGroupe = new QListWidget(PanelPartie);
  ListeGroupe->setObjectName(QStringLiteral("ListeGroupe"));

  TitreCourt = Traduire("FicListeEleveTitre");
  TitreLong = Traduire("FicListeEleveTitreLong");
  PreparerListeRessources(*ListeEleves, Traduire("FicListeEleveNouveauCourt"),
                          Traduire("FicListeEleveNouveauLong"),
                          Traduire("FicListeEleveHintPersonnaliserListe"));
  ListeEleves->SurSelection = [this](TZemCustomList&) { ListeElevesSurSelection(); };
  // The list's delete event follows the same path as the menu operation, with the same
  // consultation test.
  ListeEleves->SurSuppression = [](TZemCustomList&) {
    if (!WinFichier::EnConsultation()) E::SupprimerElevesSelectionnes();
  };
  // Students created in sequence are not shown one by one, as the sex cell returns without a
  // refresh. The rows are therefore rebuilt here, once the entry ends.
  ListeEleves->SurTerminerEdition = [this](TZemCustomList&) {
    if (!lignes_) return;
    lignes_->Invalider();
    RemplirControle();
  };
  ListeEleves->SurTrierColonnes = [this](TXeSkinListe&, int) { ListeElevesSurTrierColonnes(); };
  // The hint repeats the cell's text, except in the name column, which gives the usual full name.
  // Title and creation rows have no student and get an empty hint.
  ListeEleves->SurAccederHint = [this](TXeSkinListe& l, int colonne, int ligne) -> std::string {
    const E::TLigneEleve* r = ligne > 0 ? LigneDe(ligne) : nullptr;
    if (!r) return {};
    const std::uint8_t c = E::ColonneDuNom(l.NomColonne(colonne));
    if (c == E::ColNom) return E::NomPrenomUsuel(r->Eleve);
    // A column name that is not recognised yields an identifier outside the table, so it is
    // checked before indexing Textes.
    return c < E::NombreColonnes ? r->Textes[c] : std::string();
  };
  // This signal also fires when code changes the index, which is why RemplirFiltre blocks it while
  // filling.
  connect(ComboTypeFiltre, &QComboBox::currentIndexChanged, this,
          [this](int i) { ComboTypeFiltreChange(i); });
  connect(ComboChoixFiltre, &QComboBox::currentIndexChanged, this,
          [this](int i) { ComboChoixFiltreChange(i); });
  PanelFenetreEleves->hide();
}

// The shared sort column outlives the window, so it goes back to the name rather than keep the
// order of a list that is gone.
TFicheListeEleves::~TFicheListeEleves() { E::ColonneTriListe = E::ColNom; }

// Ranks start at 1. The lower bound matters because the cast to unsigned would turn a negative
// rank into a huge one; null means no student on that row.
const E::TLigneEleve* TFicheListeEleves::LigneDe(int ligne) const {
  return lignes_ && ligne >= 1 ? lignes_->Ligne(static_cast<std::uint32_t>(ligne)) : nullptr;
}

// Attaches the panel to the display's parent and prepares columns, filter and selection. The
// columns come first because they create lignes_, without which AppliquerSelection can only clear
// the selection.
void TFicheListeEleves::Afficher(QWidget* parent, std::uint16_t options) {
  options_ = options;
  WinAffichage::TypeListeAffichee = 3;
  ListeEleves->SetEditable(!WinFichier::EnConsultation());
  // On the first showing after a base is opened no student is extracted
  // yet: the stored filter says which are.
  std::uint32_t extraits = 0;
  WinEleve::ParcourirEleves(0, [&] {
    extraits += WinEleve::Unite().Tampon()->EstExtrait ? 1 : 0;
    return false;
  });
  // The stored filter is first brought into range: the choice counts from 0, the type from 1. A
  // filter that matches nobody also leads here and is simply applied again.
  if (extraits == 0) {
    if (E::ChoixFiltreEleves() < 0) E::ChoixFiltreEleves() = 0;
    if (E::TypeFiltreEleves() == 0) E::TypeFiltreEleves() = 1;
    E::AppliquerFiltre(false);
  }
  DefinirColonnes();
  PanelFenetreEleves->setParent(parent);
  PanelTitreEleves->SetCaption(RecupereTitre(options));
  // Must follow setParent, because Qt hides a widget when its parent changes.
  PanelFenetreEleves->show();
  RemplirFiltre();
  AppliquerSelection(WinAffichage::InfosListe(FLE::GenreListe).Selection);
  ActualiserPartiesEtGroupes();
}

// Rebuilds both combos from the stored filter without changing it. The choices depend on the type,
// so a new type requires a new fill.
void TFicheListeEleves::RemplirFiltre() {
  // Makes both change handlers return at once, in addition to the blocked signals, so that filling
  // the combos is never taken for a user's choice.
  remplissage_ = true;
  {
    const QSignalBlocker b1(ComboTypeFiltre), b2(ComboChoixFiltre);
    ComboTypeFiltre->clear();
    for (const std::string& t : E::TypesFiltre()) ComboTypeFiltre->addItem(VersQString(t));
    // The stored type counts from 1 and the combo from 0: type 3 selects index 2, and type 0
    // selects nothing.
    ComboTypeFiltre->setCurrentIndex(E::TypeFiltreEleves() >= 1 ? E::TypeFiltreEleves() - 1 : -1);
    ComboChoixFiltre->clear();
    std::vector<std::uint32_t> numeros;
    for (const std::string& t : E::ChoixFiltre(numeros)) ComboChoixFiltre->addItem(VersQString(t));
    ComboChoixFiltre->setEnabled(ComboChoixFiltre->count() > 0);
    // A stored choice past the end of the list shows as no selection instead of an invalid index.
    ComboChoixFiltre->setCurrentIndex(
        E::ChoixFiltreEleves() < ComboChoixFiltre->count() ? E::ChoixFiltreEleves() : -1);
  }
  remplissage_ = false;
}

// A choice made for the previous type has no meaning in the new list, so it restarts at the first.
void TFicheListeEleves::ComboTypeFiltreChange(int index) {
  if (remplissage_ || index < 0) return;
  E::TypeFiltreEleves() = static_cast<std::uint8_t>(index + 1);
  E::ChoixFiltreEleves() = 0;
  RemplirFiltre();
  // Called directly because RemplirFiltre blocked the signals; without it the new type would be
  // stored but not applied.
  ComboChoixFiltreChange(0);
}

// Every filter change ends here: the choice is stored, applied to the students, then the displays
// are refreshed.
void TFicheListeEleves::ComboChoixFiltreChange(int index) {
  if (remplissage_ || index < 0) return;
  E::ChoixFiltreEleves() = index;
  E::AppliquerFiltre();
  UniteTable::SignalerBaseModifiee();
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
}

// Rebuilds the columns with their drawing and editing callbacks. It can run again: the old columns
// are removed first and an existing row source is kept, with its sort.
void TFicheListeEleves::DefinirColonnes() {
  ListeEleves->SupprimerColonnes();
  for (const FLE::TColonne& c : FLE::Colonnes) {
    const std::uint8_t colonne = c.Colonne;
    // Copied for the title callback, which outlives this loop.
    const std::string nom = E::NomsColonnes[colonne];
    ListeEleves->AjouterColonne(
        nom, c.Largeur,
        [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // The title row is drawn by the common code, which finds the column by its name.
          WinCustomFicheListe::DessinerTitreColonne(l, ligne, FLE::GenreColonnes(), nom, r);
        },
        colonne <= E::ColNaissance
            ? TProcDessinColonne([this, colonne](TZemCustomList& l, int, int, TListZemDrawState,
                                                 const QRect& r) {
                // The creation row shows what is being typed.
                const std::string t = colonne == E::ColNom      ? nom_
                                      : colonne == E::ColPrenom ? prenom_
                                      : date_ != 0 ? FormatDateTime("dd/mm/yyyy", date_)
                                                   : std::string();
                // The values typed so far stay visible in the creation row until the sex cell
                // creates the student and clears them.
                if (!t.empty()) l.Canvas().EcrireTexteCellule(r, 3, 2, t, DT_LEFT);
              })
            : TProcDessinColonne(nullptr),
        [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          const int rang = ligne - l.FixedRows() + 1;
          const E::TLigneEleve* row = LigneDe(rang);
          if (!row) return;
          TCanevas& canevas = l.Canvas();
          const bool selectionnee = l.EstSelectionnee(rang);
          // These are the columns for which Edition returns no editor; the two lists must be kept
          // in step for the colour to mark what cannot be edited.
          const bool secondaire = colonne == E::ColGroupes || colonne == E::ColMajeur ||
                                  colonne == E::ColNoNation || colonne == E::ColFormation ||
                                  colonne == E::ColOptions || colonne == E::ColDelegue;
          // In consultation mode nothing can be edited, so the distinction is not drawn.
          if (!selectionnee && secondaire && !WinFichier::EnConsultation())
            canevas.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
          // A student without class is written in red.
          if (colonne == E::ColNom && row->SansClasse && !selectionnee)
            canevas.CouleurPolice = clRed;
          canevas.EcrireTexteCellule(r, 3, 2, row->Textes[colonne], DT_LEFT);
        },
        Edition(colonne), Traduire(c.Bulle));
  }
  // The entry runs through name, first name, birth date and sex, ending on the cell that creates
  // the student.
  for (int i = 1; i <= 4; ++i) ListeEleves->SetOrdreSaisie(i, i);
  ListeEleves->SetNombreTris(1);
  BrancherListe(*ListeEleves, FLE::GenreColonnes());
  // Created once, sorted by name. Later calls keep it, so the user's sort survives a redefinition
  // of the columns.
  if (!lignes_) lignes_ = std::make_unique<E::TSourceEleves>(E::ColNom);
  E::ColonneTriListe = lignes_->ColonneTri();
  RestaurerColonnes();
}

// Returns the editor of a column, or null where cells cannot be edited. The editor leaves in two
// ways: break reaches the refresh at the end, return skips it.
TProcEditionColonne TFicheListeEleves::Edition(std::uint8_t colonne) {
  if (colonne == E::ColMajeur || colonne == E::ColNoNation || colonne == E::ColFormation ||
      colonne == E::ColOptions || colonne == E::ColGroupes || colonne == E::ColDelegue)
    return nullptr;
  return [this, colonne](TZemCustomList& l, int col, int ligne, bool& continuer,
                         TypeToucheDeValidation& touche) {
    // By default the entry stops after this cell; only successful steps in the creation row ask to
    // go on.
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    const bool creation = ligne == l.FixedRows() - 1;
    // The creation row enters the name, first name, birth date and sex
    // only; past them the sequence goes on with a new student.
    if (creation && colonne > E::ColSexe) {
      continuer = true;
      return;
    }
    const E::TLigneEleve* r = creation ? nullptr : LigneDe(ligne - l.FixedRows() + 1);
    // An ordinary line may have no student behind it; nothing is edited then.
    if (!creation && !r) return;
    const std::uint32_t eleve = r ? r->Eleve : 0;
    const auto saisir = [&](int longueur, bool refuserVide, std::string& texte) {
      return Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, longueur, true,
                                              refuserVide, nullptr, touche, texte);
    };
    switch (colonne) {
      case E::ColNom:
      case E::ColPrenom: {
        const bool nom = colonne == E::ColNom;
        std::string texte = creation ? std::string() : r->Textes[colonne];
        // The name may not be left empty, while the first name may; both are limited to 25
        // characters.
        if (!saisir(25, nom, texte)) return;
        // Nothing is written to the base yet: the text waits in nom_ or prenom_ until the sex is
        // entered.
        if (creation) {
          (nom ? nom_ : prenom_) = texte;
          continuer = true;
          return;
        }
        const E::TRefusEleve refus = nom ? E::ModifierNom(eleve, texte) : E::ModifierPrenom(eleve, texte);
        // A refused change is reported with the typed text, then the common refresh shows the
        // stored value again.
        if (refus != E::TRefusEleve::Aucun) {
          QApplication::beep();
          E::SignalerRefus(refus, texte);
        }
        break;
      }
      case E::ColNaissance: {
        TDateTime actuelle = creation ? date_ : WinEleve::Unite().DeLArticle(eleve, [] {
          return WinEleve::Unite().Tampon()->Date;
        });
        // A date of 0 means none; today's date is then proposed as a model to overwrite.
        std::string texte = FormatDateTime("dd/mm/yyyy", actuelle != 0 ? actuelle : Date());
        if (!saisir(10, false, texte)) return;
        TDateTime date = 0, retenue = 0;
        // Starts as refused, so a text LireDate cannot read is reported without reaching
        // VerifierDate.
        E::TRefusEleve refus = E::TRefusEleve::DateInvalide;
        if (FLE::LireDate(texte, date)) refus = E::VerifierDate(date, Date(), retenue);
        // The new student's date is only kept in date_; for an existing one ModifierDate writes it
        // just below.
        if (refus == E::TRefusEleve::Aucun && creation) {
          date_ = retenue;
          continuer = true;
          return;
        }
        if (refus == E::TRefusEleve::Aucun) refus = E::ModifierDate(eleve, retenue);
        if (refus != E::TRefusEleve::Aucun) {
          QApplication::beep();
          E::SignalerRefus(refus, texte);
        }
        break;
      }
      case E::ColSexe: {
        // For an existing student there is nothing to type: the edit switches the sex directly.
        if (!creation) {
          E::BasculerSexe(eleve);
          break;
        }
        std::string texte = "M";
        if (!saisir(1, true, texte)) return;
        E::TRefusEleve refus{};
        // The last step of the sequence creates the student from the values held since the name. A
        // result of 0 means refused: those values are kept, so they can be corrected without
        // retyping everything.
        if (E::CreerEleve(nom_, prenom_, date_, texte, refus) == 0) {
          QApplication::beep();
          // The message quotes the text at fault: the sex when that is what was refused, the name
          // otherwise.
          E::SignalerRefus(refus, refus == E::TRefusEleve::SexeInvalide ? texte : nom_);
          return;
        }
        // Cleared once the student exists, or the next creation would start with this one's
        // values.
        nom_.clear();
        prenom_.clear();
        date_ = 0;
        // The sequence goes on with a new creation; the rows follow at its end.
        continuer = true;
        return;
      }
      case E::ColClasse: {
        const std::int64_t classe = FLE::ChoisirClasse();
        // -1 is a dismissed menu; 0 goes on, being the choice "Aucune".
        if (classe < 0 || creation) return;
        E::AffecterClasse({eleve}, static_cast<std::uint32_t>(classe));
        break;
      }
      case E::ColRegime:
      case E::ColRegimeSortie: {
        const bool sortie = colonne == E::ColRegimeSortie;
        const std::int64_t regime = FLE::ChoisirRegime(sortie);
        if (regime < 0 || creation) return;
        if (sortie)
          E::AffecterRegimeSortie({eleve}, static_cast<std::uint32_t>(regime));
        else
          E::AffecterRegime({eleve}, static_cast<std::uint32_t>(regime));
        break;
      }
      default:
        return;
    }
    // Reached after a change or a refusal in an existing row, and after a refused date in the
    // creation row.
    WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  };
}

// Applies the stored column settings together with the current sort, so it needs lignes_ to know
// that sort and falls back on the name without it.
void TFicheListeEleves::RestaurerColonnes() {
  const std::span<const char* const> catalogue = WinColon::Catalogue(WinColon::TTypeListe::Eleves);
  const std::uint8_t tri = lignes_ ? lignes_->ColonneTri() : std::uint8_t{E::ColNom};
  RestaurerColonnesDuGenre(*ListeEleves, FLE::GenreColonnes(), catalogue[0], E::NomsColonnes[tri]);
}

// Sizes the list within the rectangle less the parts' width, then widens the result again. From 0
// to 800 the list gets 604; from 0 to 250 it keeps its minimum of 100, and the rectangle grows to
// 296 unless the column sizing moves that edge.
void TFicheListeEleves::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  // The parts and groups of the student take their width beside the list.
  constexpr int LargeurParties = 196;
  TRectAffichage liste = rect;
  liste.Right = std::max(rect.Right - LargeurParties, rect.Left + 100);
  AppliquerTaillesColonnes(*ListeEleves, FLE::GenreColonnes(), nullptr, taille, liste);
  rect.Right = liste.Right + LargeurParties;
  PanelFenetreEleves->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreElevesPreResize();
}

// Places the children by hand from the panel's size. At a width of 800 the list takes 610 and the
// parts start at 616 with 184 left; the lower bounds stop a small panel from giving negative
// sizes.
void TFicheListeEleves::PanelFenetreElevesPreResize() {
  const int largeur = PanelFenetreEleves->width(), hauteur = PanelFenetreEleves->height();
  const int h = std::max(PanelTitreEleves->sizeHint().height(), 22);
  PanelTitreEleves->setGeometry(0, 0, largeur, h);
  int haut = h + 4;
  PanelFiltre->setGeometry(0, haut, largeur, 26);
  const int moitie = std::max((largeur - 190) / 2 - 4, 60);
  ComboTypeFiltre->setGeometry(0, 0, std::min(moitie, 110), 24);
  ComboChoixFiltre->setGeometry(std::min(moitie, 110) + 4, 0, std::min(moitie + 60, 260), 24);
  haut += 30;
  const int largeurListe = std::max(largeur - 190, 100);
  PanelListeEleves->setGeometry(0, haut, largeurListe, std::max(hauteur - haut, 0));
  ListeEleves->setGeometry(0, 0, largeurListe, std::max(hauteur - haut - 4, 0));
  PanelPartie->setGeometry(largeurListe + 6, haut, largeur - largeurListe - 6,
                           std::max(hauteur - haut, 0));
  const int lp = PanelPartie->width(), hp = PanelPartie->height();
  PanelNomEleve->setGeometry(0, 0, lp, 20);
  // The two lists share the height under the name: for 424, each gets 196, at 24 and at 224.
  const int hl = std::max((hp - 24) / 2 - 4, 20);
  ListePartie->setGeometry(0, 24, lp, hl);
  ListeGroupe->setGeometry(0, 28 + hl, lp, hl);
}

// Shows the parts and groups of the first selected student. Each early return leaves the bold
// titles in place with a message instead of the content.
void TFicheListeEleves::ActualiserPartiesEtGroupes() {
  namespace RE = WinRelationRessourceEleve;
  ListePartie->clear();
  ListeGroupe->clear();
  const std::vector<std::uint32_t> selection = E::ElevesSelectionnes();
  const auto titre = [](QListWidget* l, const char* cle) {
    // An item built with its list is added to it and owned by it, so the clear() calls above free
    // the previous ones.
    auto* i = new QListWidgetItem(VersQString(Traduire(cle)), l);
    QFont f = i->font();
    f.setBold(true);
    i->setFont(f);
    // Without flags the title can be neither selected nor activated like the entries below it.
    i->setFlags(Qt::NoItemFlags);
  };
  titre(ListePartie, "FicAffLstPartiesPartiesDeLEleve");
  titre(ListeGroupe, "FicAffLstPartiesGroupesDeLEleve");
  if (selection.empty() || !E::AllerAuNiemeEleveSelectionne(1)) {
    PanelNomEleve->setText(VersQString(Traduire("FicAffLstPartiesSelectionnerEleve")));
    return;
  }
  // The call in the test above placed the student table on the first selected one; the number is
  // taken at once, before other calls can move that position.
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  PanelNomEleve->setText(VersQString(E::NomPrenomComplet(eleve)));
  if (RE::ClasseDeLEleve(eleve) == 0) {
    new QListWidgetItem(VersQString(Traduire("FicAffLstPartiesEleveDansAucuneClasse")), ListePartie);
    return;
  }
  std::vector<std::string> parties;
  RE::ParcourirPartiesDeLEleve(eleve, [&] {
    // The label is that of the current part, so it must be read during the walk.
    parties.push_back(WinPartieDeClasse::LibellePartieDeClasseCourante(2));
    return false;
  });
  // Sorted by label, since the walk follows its own order.
  std::sort(parties.begin(), parties.end());
  if (parties.empty()) parties.push_back(Traduire("FicAffLstPartiesPasDeParties"));
  for (const std::string& p : parties) new QListWidgetItem(VersQString("  " + p), ListePartie);
  const std::string groupes = E::GroupesEleve(eleve);
  if (groupes.empty()) {
    new QListWidgetItem(VersQString(Traduire("FicAffLstPartiesPasDeGroupe")), ListeGroupe);
    return;
  }
  // Splits the groups, which come as one text. For "A, B" the first pass finds the comma at 1 and
  // adds "A", then restarts at 3; the second finds none, adds "B" and stops.
  std::size_t debut = 0;
  while (debut <= groupes.size()) {
    const std::size_t fin = groupes.find(", ", debut);
    new QListWidgetItem(VersQString("  " + groupes.substr(debut, fin - debut)), ListeGroupe);
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
}

// Brings the source up to date, then gives the control its row count. Callers whose change the
// source would not notice must call Invalider first.
void TFicheListeEleves::RemplirControle() {
  if (!lignes_) return;
  lignes_->Actualiser();
  ListeEleves->InitialiserLignes(static_cast<int>(lignes_->Nombre()), 2);
}

void TFicheListeEleves::Actualiser(std::uint8_t) {
  // Masquer drops the rows, so a refresh after it has to set the columns and the source up again.
  if (!lignes_) DefinirColonnes();
  // Refilling changes the ranks, so it runs inside GarderSelection, which works on the selection
  // around it.
  GarderSelection(FLE::GenreListe, [this] {
    // The extraction flags move without the base's counter: every row again.
    lignes_->Invalider();
    RemplirControle();
  });
  RemplirFiltre();
  PanelFenetreElevesPreResize();
  // Published before the parts are refreshed, because those read the selection from WinAffEleve
  // and not from the control.
  PublierSelectionEleves(false);
  ActualiserPartiesEtGroupes();
}

void TFicheListeEleves::Masquer() {
  // Does nothing when another kind of list is the current one.
  if (WinAffichage::GenreListeCourante() != FLE::GenreListe) return;
  lignes_.reset();
  PanelFenetreEleves->hide();
  // Back under this window, so that destroying the display's parent does not destroy the panel,
  // which Qt would delete with it.
  PanelFenetreEleves->setParent(this);
}

// Gives the selected students' numbers, in sorted order and not in that of the rows. Without row
// data the list comes back empty.
void TFicheListeEleves::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  if (!lignes_) return;
  const int n = ListeEleves->NombreLignesSelectionnees();
  const bool multiple = ListeEleves->GetZemOptions().Contient(AvecMultiSelec);
  // Without multiple selection, at most the first selected row counts. Ranks start at 1, and one
  // without a student is skipped.
  for (int i = 1; i <= (multiple ? n : std::min(n, 1)); ++i)
    if (const E::TLigneEleve* r = LigneDe(ListeEleves->LigneSelectionnee(i)))
      Traces::InsererTrie(r->Eleve, liste);
}

// The reverse of RecupereSelection: numbers become ranks. Students hidden by the filter have rank
// 0 and are dropped from the selection.
void TFicheListeEleves::AppliquerSelection(const TListeNumeros& liste) {
  ListeEleves->ViderSelection();
  if (lignes_)
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i)
      if (const std::uint32_t rang = lignes_->RangDe(liste.Valeur(i)))
        ListeEleves->SelectionnerLigne(static_cast<int>(rang));
  ListeEleves->Invalider();
}

// A student is both the resource and the element here, with kind 0. One that is not among the
// displayed rows gives zeros and false.
bool TFicheListeEleves::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                          std::uint32_t& genre, std::uint32_t& numeroElement,
                                          std::uint32_t& genreElement) {
  const E::TLigneEleve* r = lignes_ ? lignes_->LigneDe(element) : nullptr;
  if (!r) {
    numero = genre = numeroElement = genreElement = 0;
    return false;
  }
  numero = numeroElement = element;
  genre = genreElement = 0;
  // Also moves the student table to that record, a side effect that happens only on success.
  WinEleve::Unite().AllerA(element);
  return true;
}

// The total covers the whole base, while the second count covers the rows left by the filter.
void TFicheListeEleves::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                          std::int32_t& selectionnes) {
  total = static_cast<std::int32_t>(WinEleve::NombreDEleves());
  affiches = lignes_ ? static_cast<std::int32_t>(lignes_->Nombre()) : 0;
  selectionnes = ListeEleves->NombreLignesSelectionnees();
}

// Gives the displayed students in the order of the rows, so the filter and the sort both apply.
std::int32_t TFicheListeEleves::RemplirAvecTout(TArrayOfCardinal& tableau) {
  tableau.Vider();
  if (lignes_)
    for (const std::uint32_t n : lignes_->Ordre()) tableau.Ajouter(n);
  return tableau.NombreElements();
}

// Unlike RemplirAvecTout, walks the table by its name index, whatever the list's filter and sort.
std::int32_t TFicheListeEleves::RemplirAvecToutParNom(TArrayOfCardinal& tableau) {
  tableau.Vider();
  WinEleve::ParcourirEleves(WinEleve::IndexNomPrenomDate, [&] {
    tableau.Ajouter(WinEleve::Unite().NumeroCourant());
    return false;
  });
  return tableau.NombreElements();
}

void TFicheListeEleves::ListeElevesSurSelection() {
  // No refresh is requested while a cell is being edited, as rebuilding the rows would disturb the
  // entry.
  PublierSelectionEleves(!ListeEleves->ListeInterne()->EditionEnCours());
  ActualiserPartiesEtGroupes();
}

void TFicheListeEleves::ListeElevesSurTrierColonnes() {
  const std::uint8_t colonne = E::ColonneDuNom(ListeEleves->GetColonneTri(1));
  // An unknown column name or a missing source leaves the sort as it was.
  if (colonne >= E::NombreColonnes || !lignes_) return;
  // The same students move to other ranks, so the selection is kept around the sort as in
  // Actualiser. The shared sort column is updated along with the source's.
  GarderSelection(FLE::GenreListe, [this, colonne] {
    lignes_->DefinirColonneTri(colonne);
    E::ColonneTriListe = colonne;
    RemplirControle();
  });
}

void TFicheListeEleves::PublierSelectionEleves(bool actualiser) {
  // A student is no resource of the timetable grids: the displays' current
  // resource stays.
  PublierSelection(FLE::GenreListe, actualiser, [](std::uint32_t) {});
}

}  // namespace zem
