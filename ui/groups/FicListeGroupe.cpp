/*
 * Shows the groups in an editable list and keeps that list in step with the rest of the program.
 * The rows live in lignes_; the list control is told how many there are and draws, edits and hints
 * its cells through callbacks that look the row up by its rank from 1. Afficher sets up the
 * columns and ends in Actualiser, which rebuilds the rows, puts the selection back by identifier
 * and publishes it as list kind 5. Selecting a row publishes too, making its group the current
 * resource and updating the panel under the list. Initialiser must have run before a window is
 * built, as it registers the texts and the window's factory.
 */
#include "ui/groups/FicListeGroupe.h"

#include <QApplication>

#include <algorithm>
#include <span>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/SaisiesChamps.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/vclliste.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/groups/WinAffGroupe.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/lists/FicLstSelectionEleves.h"
#include "ui/lists/PanneauCoursEtEleves.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace LG = ListeGroupes;

namespace FicListeGroupe {
namespace {

// Each pair is a lookup key and its text. The keys are repeated as plain strings in the column
// table and in the window's methods, so a key renamed here has to be renamed there as well.
const Traduction::TTexte Textes[] = {
    {"FicListeGroupeTitre", "Groupes"},
    {"FicListeGroupeTitreLong", "Liste des groupes"},
    {"FicListeGroupeNouveauCourt", "Nouveau"},
    {"FicListeGroupeNouveauLong", "Créer un groupe"},
    {"FicListeGroupeHintPersonnaliserListe", "Personnaliser la liste des groupes"},
    {"FicListeGroupeHintNom", "Nom du groupe, ses classes et parties dessous"},
    {"FicListeGroupeHintEff", "Effectif du groupe"},
    {"FicListeGroupeHintEffSaisi", "Effectif saisi du groupe"},
    {"FicListeGroupeHintEffCalcule", "Effectif calculé d'après les élèves du groupe"},
    {"FicListeGroupeHintNiv", "Niveau du groupe"},
    {"FicListeGroupeHintOcc", "Taux d'occupation du groupe"},
    {"FicListeGroupeHintCalendrier", "Calendrier du groupe"},
    {"FicListeGroupeHintNomGroupeGEP", "Nom du groupe dans GEP"},
    {"FicListeGroupeHintContrat", "Contrat du groupe"},
    {"FicListeGroupeTitreDeployee", "Groupes et composantes"},
    {"FicListeGroupeTitreLongDeployee", "Liste des groupes et de leurs composantes"},
    {"FicListeGroupeAfficherEleves", "Liste des élèves"},
    {"FicListeGroupeMasquerComposantes", "Masquer les classes et parties des groupes"},
    {"FicListeGroupeAfficherComposantes", "Afficher les classes et parties des groupes"},
};

// Ties a column number, which picks the value and the editor, to the name under which the list
// knows the column. Bulle holds a text key, translated when the columns are made, and not the hint
// itself.
struct TColonne {
  std::uint8_t Indice;
  const char* Nom;
  int Largeur;
  const char* Bulle;
};
// The columns are added to the list in the order of this table.
const TColonne Colonnes[] = {
    {LG::ColNom, "ColGroupeNom", 150, "FicListeGroupeHintNom"},
    {LG::ColEff, "ColGroupeEff", 42, "FicListeGroupeHintEff"},
    {LG::ColEffSaisi, "ColGroupeEffSaisi", 42, "FicListeGroupeHintEffSaisi"},
    {LG::ColEffCalcule, "ColGroupeEffCalcule", 42, "FicListeGroupeHintEffCalcule"},
    {LG::ColNiv, "ColGroupeNiv", 60, "FicListeGroupeHintNiv"},
    {LG::ColOcc, "ColGroupeOcc", 42, "FicListeGroupeHintOcc"},
    {LG::ColCalendrier, "ColGroupeCalendrier", 80, "FicListeGroupeHintCalendrier"},
    {LG::ColNomGroupeGEP, "ColGroupeNomGroupeGEP", 100, "FicListeGroupeHintNomGroupeGEP"},
    {LG::ColContrat, "ColGroupeContrat", 80, "FicListeGroupeHintContrat"},
};

std::uint8_t GenreColonnes() { return WinColon::GenreDuType(WinColon::TTypeListe::Groupes); }

// The column the groups lists are sorted by: the shared choice of the
// variant in use.
std::uint8_t ColonneTri() {
  // Both stored numbers are checked before use: a variant of 3 or more reads entry 0, and a column
  // of 0 or past the last one gives the name column, so a bad setting can't index outside the
  // arrays.
  const WinTri::TEtatTri& etat = WinTri::Etat();
  const std::uint8_t tri = etat.Reglages.Groupes[etat.VarianteGroupes < 3 ? etat.VarianteGroupes : 0];
  return tri >= 1 && tri < LG::NombreColonnes ? tri : std::uint8_t{LG::ColNom};
}

}  // namespace

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  ComposantesDeployees = false;
  WinTri::Services.TrierListeGroupes = WinCustomFicheListe::TriDeLaListe(5);
  // The free-resource tests take a class alone while the classes list shows
  // its parts, a group alone while this list shows its components.
  WinRessourceLibre::Services.ListeDeployee = [](std::uint8_t genre) {
    // Kind 2 asks the classes list and kind 1 reads this list's own flag; another kind gets false.
    return genre == 2 ? WinAffClasse::ListeDeployee : genre == 1 && ComposantesDeployees;
  };
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "GROUPE", "",
      {"TFicheListeGroupes", [] { return std::make_shared<TFicheListeGroupes>(); }});
  // Editer > "Supprimer le nom du groupe": the selected groups leave their
  // courses and are deleted.
  WinCommandesMenus::DefinirOperation("WinAffGroupe.SupprimerNomGroupe", [](std::int32_t) {
    // The consultation test is made when the command runs, not when it is registered, so it
    // follows the mode of the moment.
    if (!WinFichier::EnConsultation()) WinAffGroupe::SupprimerNomGroupe();
  });
}

void Finaliser() {
  // The two service pointers are cleared so that nobody calls into this list once it is finalised.
  WinTri::Services.TrierListeGroupes = nullptr;
  ComposantesDeployees = false;
  WinRessourceLibre::Services.ListeDeployee = nullptr;
}

}  // namespace FicListeGroupe

namespace FLG = FicListeGroupe;

// Builds the widgets once and hooks up the list's callbacks, leaving the panel hidden under this
// window until Afficher moves it into a display. No rows or columns exist yet at this point.
TFicheListeGroupes::TFicheListeGroupes(QWidget* parent) : TCustomFicheListeGroupes(parent) {
  setObjectName(QStringLiteral("FicheListeGroupes"));
  PanelFenetreGroupes = new QWidget(this);
  PanelFenetreGroupes->setObjectName(QStringLiteral("PanelFenetreGroupes"));
  PanelTitreGroupes = new TXeSkinPanelTitre(PanelFenetreGroupes);
  PanelTitreGroupes->setObjectName(QStringLiteral("PanelTitreGroupes"));
  PanelTitreGroupes->SetTypeTitre(TT_Principal);
  PanelTitreGroupes->SetBoutonFermer(false);
  PanelListeGroupes = new QWidget(PanelFenetreGroupes);
  PanelListeGroupes->setObjectName(QStringLiteral("PanelListeGroupes"));
  ListeGroupes = new TXeSkinListe(PanelListeGroupes);
  ListeGroupes->setObjectName(QStringLiteral("ListeGroupes"));
  ListeGroupes->SetXeSkinData(Habillage(1));
  TitreCourt = Traduction::Traduire("FicListeGroupeTitre");
  TitreLong = Traduction::Traduire("FicListeGroupeTitreLong");
  PreparerListeRessources(*ListeGroupes, Traduction::Traduire("FicListeGroupeNouveauCourt"),
                          Traduction::Traduire("FicListeGroupeNouveauLong"),
                          Traduction::Traduire("FicListeGroupeHintPersonnaliserListe"));
  ListeGroupes->SurSelection = [this](TZemCustomList&) {
    // While a cell is being entered the selection is still recorded, but the other displays are
    // not asked to refresh; moving from row to row during entry would otherwise redraw them each
    // time.
    PublierSelectionGroupes(!ListeGroupes->ListeInterne()->EditionEnCours());
    // Deleting is offered while the first selected row is a group.
    const ListeGroupes::TLigne* r =
        ListeGroupes->NombreLignesSelectionnees() > 0 ? LigneDe(ListeGroupes->LigneSelectionnee(1)) : nullptr;
    // The options are read, changed and written back whole, so the other options of the list are
    // kept.
    TZemOptions o = ListeGroupes->GetZemOptions();
    o.Basculer(AvecSuppression, r && r->Genre == 0);
    ListeGroupes->SetZemOptions(o);
    // The layout is redone because the students' tab is enabled by the number of selected rows.
    PanelFenetreGroupesPreResize();
  };
  ListeGroupes->SetAvecBoutonDeploiement(true);
  ListeGroupes->OnBoutonDeploiementClick = [this](TXeSkinListe&) { ListeGroupesBoutonDeploiementClick(); };
  PanelCoursNonPlace = new TPanneauCoursEtEleves(PanelFenetreGroupes, 5, "FicListeGroupeAfficherEleves");
  PanelCoursNonPlace->SurDisposition = [this] { PanelFenetreGroupesPreResize(); };
  TabEleve = PanelCoursNonPlace->TabEleve;
  ListeGroupes->SurSuppression = [](TZemCustomList&) {
    if (!WinFichier::EnConsultation()) WinAffGroupe::SupprimerSelection();
  };
  // The creation ended: the new groups take their sorted places, and the
  // lists are sorted again when an entry changed what they are sorted by.
  ListeGroupes->SurTerminerEdition = [this](TZemCustomList&) {
    // Rows made during the entry were added apart from the sort order. They lose that status here,
    // and the control is then given the rows again.
    lignes_.OublierNouvellesLignes();
    RemplirControle();
    if (WinTri::Etat().GroupesATrier) WinTri::TrierGroupes(WinTri::Etat().VarianteGroupes, false, false);
  };
  ListeGroupes->SurTrierColonnes = [this](TXeSkinListe& l, int) {
    const std::uint8_t indice = WinColon::IndiceColonneGroupe(l.GetColonneTri(1));
    // A column unknown to the groups' catalogue leaves the sort and the shared settings as they
    // were.
    if (indice < 1 || indice >= LG::NombreColonnes) return;
    // A column chosen on the list is the first variant's.
    WinTri::Etat().VarianteGroupes = 0;
    // The choice is stored as well as applied: the next Actualiser rebuilds the rows on the column
    // ColonneTri reads from here, and would otherwise undo the sort.
    WinTri::Etat().Reglages.Groupes[0] = indice;
    // Sorting moves rows to other ranks, so it runs inside GarderSelection rather than on its own.
    GarderSelection(5, [this, indice] { TrierSelonColonne(indice); });
  };
  // After a validated cell the entry goes down its column to the next row
  // of the same kind still without a value there.
  ListeGroupes->SurContinuerEdition = [this](TZemCustomList& li, TListCoord cellule,
                                             TypeToucheDeValidation touche, TListCoord& suivant) {
    // Above the first data row, which includes the creation row, there is no row of lignes_ to
    // start from, so the default move applies.
    if (cellule.Y < li.FixedRows()) {
      vclliste::ContinuerEditionParDefaut(cellule, touche, suivant);
      return;
    }
    // Cell columns count from 0 and displayed columns from 1, hence the + 1. The displayed
    // position is used because the user may have moved the columns.
    const std::uint8_t indice =
        WinColon::IndiceColonneGroupe(ListeGroupes->NomColonneAffichee(cellule.X + 1));
    const auto rang = static_cast<std::uint32_t>(cellule.Y - li.FixedRows() + 1);
    // The result is a move relative to the cell, not a position: from rank 3 with the next missing
    // value at rank 7 it is 0 across and 4 down. Both ranks are made signed before subtracting, so
    // that a lower rank gives a negative move and not a huge unsigned one.
    suivant = {0, static_cast<int>(lignes_.RangSuivantManquant(indice, rang)) - static_cast<int>(rang)};
  };
  // Typed letters go to the first group whose sort text is the text typed.
  ListeGroupes->SurParseur = [this](TZemCustomList&, const std::string& texte) {
    return static_cast<int>(lignes_.RangDuTexte(texte));
  };
  // A cell's hint: its value, the name without its indentation.
  ListeGroupes->SurAccederHint = [this](TXeSkinListe& l, int colonne, int ligne) -> std::string {
    const std::uint8_t indice = WinColon::IndiceColonneGroupe(l.NomColonne(colonne));
    if (ligne < 1 || indice == 0 || indice >= LG::NombreColonnes) return {};
    std::string t = Texte(ligne, indice);
    // A text of blanks alone ends up empty, since the count erased is capped at its length.
    if (indice == LG::ColNom) t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
    return t;
  };
  PanelFenetreGroupes->hide();
}

TFicheListeGroupes::~TFicheListeGroupes() = default;

// Rank 0 is an ordinary input here: it is what the creation row works out to and what a failed
// RangDe search gives, and both get null. The pointer goes into lignes_, so it must not be kept
// across a rebuild or a sort.
const ListeGroupes::TLigne* TCustomFicheListeGroupes::LigneDe(int ligne) const {
  return ligne >= 1 && static_cast<std::size_t>(ligne) <= lignes_.Lignes().size()
             ? &lignes_.Lignes()[static_cast<std::size_t>(ligne - 1)]
             : nullptr;
}

std::string TFicheListeGroupes::Texte(int rang, int colonne) const {
  const ListeGroupes::TLigne* r = LigneDe(rang);
  return r ? LG::ValeurColonne(*r, static_cast<std::uint8_t>(colonne)).Texte : std::string();
}

// A group number of 0 means that none was created, and the rows are then left alone. Otherwise the
// new row is added without rebuilding the list, and waits for SurTerminerEdition to take its
// sorted place.
bool TFicheListeGroupes::CreerGroupe(const std::string& nom) {
  const std::uint32_t g = WinAffGroupe::CreerGroupeDeLaListe(nom);
  if (g == 0) return false;
  lignes_.AjouterGroupeNouveau(g);
  RemplirControle();
  return true;
}

// The order matters: options_ is kept before the title is asked for again by
// MettreAJourBoutonComposantes, and the columns and CoursNonPlacesVisibles are set before
// Actualiser, whose last step lays out the panels from them.
void TFicheListeGroupes::Afficher(QWidget* parent, std::uint16_t options) {
  options_ = options;
  WinAffichage::TypeListeAffichee = 4;
  // The list is read-only while the current work group is 4.
  ListeGroupes->SetEditable(WinAffichage::GroupeDeTravailCourant != 4);
  DefinirColonnes();
  PanelFenetreGroupes->setParent(parent);
  PanelTitreGroupes->SetCaption(RecupereTitre(options));
  PanelFenetreGroupes->show();
  CoursNonPlacesVisibles = PanneauCoursNonPlaces::Demande(RecupereAffichage(), options);
  PanelCoursNonPlace->Montrer(CoursNonPlacesVisibles);
  MettreAJourBoutonComposantes();
  Actualiser(0);
}

// Brings the button, its hint and the titles into line with the shared flag. It changes no rows,
// so a caller that has just switched the flag must also call Actualiser.
void TFicheListeGroupes::MettreAJourBoutonComposantes() {
  const bool deployees = FLG::ComposantesDeployees;
  ListeGroupes->SetEstDeployee(deployees);
  ListeGroupes->SetBulleBoutonDeploiement(Traduction::Traduire(
      deployees ? "FicListeGroupeMasquerComposantes" : "FicListeGroupeAfficherComposantes"));
  TitreCourt = Traduction::Traduire(deployees ? "FicListeGroupeTitreDeployee" : "FicListeGroupeTitre");
  TitreLong = Traduction::Traduire(deployees ? "FicListeGroupeTitreLongDeployee"
                                             : "FicListeGroupeTitreLong");
  PanelTitreGroupes->SetCaption(RecupereTitre(options_));
}

// The flag belongs to the namespace and not to the window: it outlives this list and also answers
// the free-resource tests registered in Initialiser.
void TFicheListeGroupes::ListeGroupesBoutonDeploiementClick() {
  FLG::ComposantesDeployees = !FLG::ComposantesDeployees;
  MettreAJourBoutonComposantes();
  Actualiser(0);
}

void TFicheListeGroupes::AffichageCoursNonPlaceOuEleveChange() {
  PanelCoursNonPlace->AffichageCoursNonPlaceOuEleveChange();
}

void TFicheListeGroupes::ActualiserListeEleves() { PanelCoursNonPlace->ActualiserListeEleves(); }

void TFicheListeGroupes::DefinirColonnes() {
  // Afficher comes through here at each display, so the old columns are removed first; without
  // this they would pile up.
  ListeGroupes->SupprimerColonnes();
  for (const FLG::TColonne& c : FLG::Colonnes) {
    // The name and the number are copied into the callbacks, which run long after the loop
    // variables are gone.
    const std::string nom = c.Nom;
    const std::uint8_t indice = c.Indice;
    ListeGroupes->AjouterColonne(
        c.Nom, c.Largeur,
        [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          WinCustomFicheListe::DessinerTitreColonne(l, ligne, FLG::GenreColonnes(), nom, r);
        },
        nullptr,
        [this, indice](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerCellule(l, ligne, indice, r);
        },
        Edition(indice), Traduction::Traduire(c.Bulle));
  }
  ListeGroupes->SetOrdreSaisie(1, 1);
  ListeGroupes->SetNombreTris(1);
  BrancherListe(*ListeGroupes, FLG::GenreColonnes());
  // Comes last, since saved settings can only be put back on columns that exist.
  RestaurerColonnes();
}

void TFicheListeGroupes::DessinerCellule(TZemCustomList& l, int ligne, std::uint8_t colonne,
                                         const QRect& r) {
  const int rang = ligne - l.FixedRows() + 1;
  const ListeGroupes::TLigne* row = LigneDe(rang);
  if (!row) return;
  const LG::TValeurColonne v = LG::ValeurColonne(*row, colonne);
  TCanevas& canevas = l.Canvas();
  // The secondary background marks a read-only value, a greyed list or an inactive row. A selected
  // row is left out so that its selection colour stays visible.
  if (!l.EstSelectionnee(rang) &&
      (v.LectureSeule || (lignes_.Options() & LG::Grise) != 0 || !row->Actif))
    canevas.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  if (colonne == LG::ColNom) {
    // A group in bold, in red without a component; a class in bold when it
    // has parts; a part in italics.
    canevas.Police.setBold(row->Genre == 0 || (row->Genre == 1 && row->PartiesDeLaClasse > 1));
    // Set for both cases, not just switched on for parts, so that the style of a cell drawn
    // earlier can't carry over.
    canevas.Police.setItalic(row->Genre == 2);
    if (row->Genre == 0 && WinRelationGroupeComposante::NombreDeComposantesDuGroupe(row->Groupe) == 0)
      canevas.CouleurPolice = clRed;
  }
  if (colonne == LG::ColContrat && row->Genre == 0 && v.Texte == LG::TexteContratIncorrect())
    canevas.CouleurPolice = clRed;
  canevas.EcrireTexteCellule(r, 3, 2, v.Texte, v.Alignement == 2 ? DT_RIGHT : DT_LEFT);
  // A part is marked by its partition in the blanks before its name.
  if (colonne == LG::ColNom && row->Genre == 2) {
    // Painted after the text so that the text's background doesn't cover it. In a cell whose
    // corner is at 100, 40 the mark starts at 110, 45 and is 5 wide and 7 high.
    canevas.CouleurPinceau = WinAffClasse::CouleurMarquePartie(row->Partie);
    canevas.PinceauVide = false;
    canevas.RemplirRect(QRect(r.left() + 10, r.top() + 5, 5, 7));
  }
}

// Returns null for a column that can't be typed in, and otherwise the procedure that runs the
// entry. Through continuer that procedure says whether the entry should move on to another cell,
// which SurContinuerEdition then chooses.
TProcEditionColonne TFicheListeGroupes::Edition(std::uint8_t colonne) {
  if (colonne != LG::ColNom && colonne != LG::ColEff && colonne != LG::ColEffSaisi &&
      colonne != LG::ColNiv && colonne != LG::ColContrat)
    return nullptr;
  return [this, colonne](TZemCustomList& l, int col, int ligne, bool& continuer,
                         TypeToucheDeValidation& touche) {
    // Set first, so that each early return below ends the entry instead of moving on.
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    // The creation row is the last fixed row, just above rank 1. Only its name cell accepts an
    // entry.
    const bool creation = ligne == l.FixedRows() - 1;
    if (creation) {
      if (colonne != LG::ColNom) return;
      std::string texte;
      if (Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 16, true, true,
                                           nullptr, touche, texte))
        continuer = CreerGroupe(texte);
      return;
    }
    // Components and rows out of the period are not entered.
    const ListeGroupes::TLigne* r = LigneDe(ligne - l.FixedRows() + 1);
    if (!r || r->Genre != 0 || !r->Actif) return;
    // The number is copied because r points into lignes_, and changing a group may cause the rows
    // to be rebuilt while the entry is still running.
    const std::uint32_t groupe = r->Groupe;
    switch (colonne) {
      case LG::ColNom: {
        // The starting text is read from the group itself, not from the row. Leaving the entry
        // without validating ends the loop below with continuer still false.
        std::string texte = LG::ValeurColonneGroupe(LG::ColNom, groupe).Texte;
        // A name refused keeps the entry open on what was typed.
        while (Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 16, true, true,
                                                nullptr, touche, texte)) {
          if (WinAffGroupe::ModifierNomGroupe(groupe, texte)) {
            continuer = true;
            break;
          }
        }
        return;
      }
      case LG::ColEff:
      case LG::ColEffSaisi: {
        const LG::TValeurColonne v = LG::ValeurColonneGroupe(colonne, groupe);
        // A missing value opens as an empty cell rather than with the text shown for it.
        std::string texte = v.Manquant ? std::string() : v.Texte;
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 3, true, false,
                                              nullptr, touche, texte))
          return;
        // The change is made first; the entry then moves on only if the value was missing before.
        // Typing 24 in an empty cell goes on to the next one to fill, while correcting 24 to 25
        // stops there.
        continuer = WinAffGroupe::ModifierEffectifGroupe(groupe, texte) && v.Manquant;
        return;
      }
      case LG::ColNiv:
        // Level and contract are chosen through WinAffGroupe rather than typed, and its answer
        // alone decides whether the entry moves on.
        continuer = WinAffGroupe::ChoisirNiveauGroupe(groupe);
        return;
      case LG::ColContrat:
        continuer = WinAffGroupe::ChoisirContratGroupe(groupe);
        return;
      default:
        return;
    }
  };
}

void TFicheListeGroupes::RestaurerColonnes() {
  const std::span<const char* const> catalogue = WinColon::Catalogue(WinColon::TTypeListe::Groupes);
  // The sort column is the one the rows were last ordered by. It is checked against the
  // catalogue's size before it is used as an index; entry 0 is read unchecked, so the catalogue
  // must not be empty.
  const std::uint8_t tri = lignes_.ColonneTri();
  RestaurerColonnesDuGenre(*ListeGroupes, FLG::GenreColonnes(), catalogue[0],
                           tri < catalogue.size() ? catalogue[tri] : "");
}

void TFicheListeGroupes::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  // Comes before the geometry is set, because rect is passed by reference and may be adjusted to
  // the columns' widths.
  AppliquerTaillesColonnes(*ListeGroupes, FLG::GenreColonnes(), nullptr, taille, rect);
  PanelFenetreGroupes->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreGroupesPreResize();
}

// Lays out the title and the list, then the folding panel beneath. It runs again after a resize, a
// refresh, a change of selection or a change in the panel, since each can alter what the panel may
// offer.
void TFicheListeGroupes::PanelFenetreGroupesPreResize() {
  DisposerPanneaux(*PanelFenetreGroupes, *PanelTitreGroupes, *PanelListeGroupes, *ListeGroupes, 5);
  // The folding tab: beside the zoom grid, the students' sheet when it may
  // be offered (enabled with a row selected) and the courses not placed with
  // one grid; beside the class absences grid, the students alone.
  PanelCoursNonPlace->DisposerSous(*PanelListeGroupes, *ListeGroupes,
                                   WinGrill::Affichages.GrilleZoomActive && CoursNonPlacesVisibles &&
                                       WinGrill::Affichages.IndiceZoom == 0,
                                   ListeGroupes->NombreLignesSelectionnees() > 0);
}

// Passes the row count only, never the contents. It has to follow each change to lignes_, or the
// control would ask for ranks that no longer match the rows.
void TCustomFicheListeGroupes::RemplirControle() {
  RecupereListe()->InitialiserLignes(static_cast<int>(lignes_.Lignes().size()), 2);
}

// Orders the rows already built, without reading the model again, and ignores a column outside the
// catalogue. It neither stores the choice nor restores the selection; both are left to the caller.
void TCustomFicheListeGroupes::TrierSelonColonne(std::uint8_t colonne) {
  if (colonne < 1 || colonne >= LG::NombreColonnes || !RecupereListe()) return;
  lignes_.Trier(colonne);
  RemplirControle();
}

void TFicheListeGroupes::Actualiser(std::uint8_t) {
  TListeNumeros selection{};
  // This local list is released by hand further down, so a return added in between would have to
  // release it too.
  Traces::InitialiserListe(selection);
  RecupereSelection(selection);
  // The extracted groups, their components beneath when the user shows
  // them; a group whose calendar lacks the period shown is inactive.
  ListeGroupes::TContexte contexte;
  // The preference only counts because ComposantesSelonPreference is among the options given to
  // Construire.
  contexte.PreferenceComposantes = FLG::ComposantesDeployees;
  contexte.Periode = WinDomaine::PeriodeSelectionnee;
  lignes_.Construire(FLG::ColonneTri(),
                     ListeGroupes::Extraits | ListeGroupes::ComposantesSelonPreference |
                         ListeGroupes::InactifsHorsPeriode | ListeGroupes::ClesAJour,
                     contexte);
  // The control needs the new row count before rows can be selected in it.
  RemplirControle();
  // With nothing selected before the rebuild, as on the first display, the selection last
  // published for kind 5 is taken up again.
  AppliquerSelection(selection.Nombre != 0 ? selection : WinAffichage::InfosListe(5).Selection);
  Traces::LibererListe(selection);
  // False, because this is already a refresh: asking the displays to update from here could lead
  // straight back.
  PublierSelectionGroupes(false);
  PanelFenetreGroupesPreResize();
}

// Does nothing unless the groups are the list currently shown.
void TFicheListeGroupes::Masquer() {
  if (WinAffichage::GenreListeCourante() != 5) return;
  PanelCoursNonPlace->Cacher();
  PanelFenetreGroupes->hide();
  // Afficher gave the panel to the display's widget, and a Qt parent deletes its children. Taking
  // it back keeps it alive for the next Afficher.
  PanelFenetreGroupes->setParent(this);
}

// Refills the caller's list with the identifiers of the selected rows; it is emptied even when
// there is no list control. Without multiple selection at most one row is taken.
void TCustomFicheListeGroupes::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  TXeSkinListe* l = RecupereListe();
  if (!l) return;
  const int n = l->NombreLignesSelectionnees();
  const bool multiple = l->GetZemOptions().Contient(AvecMultiSelec);
  for (int i = 1; i <= (multiple ? n : std::min(n, 1)); ++i)
    if (const ListeGroupes::TLigne* r = LigneDe(l->LigneSelectionnee(i)))
      Traces::InsererTrie(r->Identifiant, liste);
}

void TCustomFicheListeGroupes::AppliquerSelection(const TListeNumeros& liste) {
  TXeSkinListe* l = RecupereListe();
  if (!l) return;
  // The old selection goes first, so the result is exactly what could be found. An identifier with
  // no row, for which RangDe gives 0, is skipped silently.
  l->ViderSelection();
  // Only the rows shown and active are selected.
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i)
    if (const std::uint32_t rang = lignes_.RangDe(liste.Valeur(i)))
      if (lignes_.Lignes()[rang - 1].Actif) l->SelectionnerLigne(static_cast<int>(rang));
  l->Invalider();
}

bool TCustomFicheListeGroupes::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                                 std::uint32_t& genre, std::uint32_t& numeroElement,
                                                 std::uint32_t& genreElement) {
  const ListeGroupes::TLigne* r = LigneDe(static_cast<int>(lignes_.RangDe(element)));
  // The group is looked up again in the model, as it may have been deleted since the rows were
  // built. On failure all four outputs are 0.
  if (!r || !WinGroupe::Unite().Existe(r->Groupe)) {
    numero = genre = numeroElement = genreElement = 0;
    return false;
  }
  numero = r->Groupe;
  // Resource kinds are not row kinds: here 1 is a group, 2 a class and 3 a part, while rows use 0,
  // 1 and 2 for the same. A class row thus has Genre 1 but gives genreElement 2, with genre still
  // 1 for the group above it.
  genre = 1;
  // A component row's own resource is its class or part, made current.
  switch (r->Genre) {
    case 1:
      numeroElement = r->Classe;
      genreElement = 2;
      // This moves the class unit's current record, a side effect the caller sees beyond the four
      // outputs.
      WinClasse::Unite().AllerA(r->Classe);
      break;
    case 2:
      numeroElement = r->Partie;
      genreElement = 3;
      WinPartieDeClasse::Unite().AllerA(r->Partie);
      break;
    default:
      numeroElement = r->Groupe;
      genreElement = 1;
      WinGroupe::Unite().AllerA(r->Groupe);
      break;
  }
  return true;
}

// The three counts don't measure the same things. With 2 groups shown, 3 components under each and
// all rows selected, affiches is 2 but selectionnes is 8, as component rows count there.
void TCustomFicheListeGroupes::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                                 std::int32_t& selectionnes) {
  total = static_cast<std::int32_t>(ListeGroupes::TListe::NombreDeGroupes());
  affiches = static_cast<std::int32_t>(lignes_.GroupesAffiches());
  selectionnes = RecupereListe() ? RecupereListe()->NombreLignesSelectionnees() : 0;
}

std::int32_t TCustomFicheListeGroupes::RemplirAvecTout(TArrayOfCardinal& tableau) {
  // The base method runs first and the groups are added after it; the count returned is that of
  // the whole array.
  TCustomFicheListe::RemplirAvecTout(tableau);
  for (const ListeGroupes::TLigne& l : lignes_.Lignes())
    if (l.Genre == 0) tableau.Ajouter(l.Groupe);
  return tableau.NombreElements();
}

std::int32_t TCustomFicheListeGroupes::RemplirAvecToutParNom(TArrayOfCardinal& tableau) {
  TCustomFicheListe::RemplirAvecToutParNom(tableau);
  // Every group but the default one, in name order, shown or not.
  ListeGroupes::TListe parNom;
  // Built in a list of its own, so the rows on screen and their order are untouched.
  parNom.Construire(LG::ColNom, LG::SaufDefaut, {});
  for (const ListeGroupes::TLigne& l : parNom.Lignes())
    if (l.Genre == 0) tableau.Ajouter(l.Groupe);
  return tableau.NombreElements();
}

// Records the selection for the other displays and passes it on to the panel and the students'
// list. The publication_ flag stops a second call arriving while the first is running, since
// refreshing the displays can come back here through Actualiser. It is cleared on the last line,
// so an early return added in between would block later publications.
void TFicheListeGroupes::PublierSelectionGroupes(bool actualiser) {
  if (publication_) return;
  publication_ = true;
  TypeInfosListe& infos = WinAffichage::InfosListe(5);
  RecupereSelection(infos.Selection);
  // With nothing selected the current resource is left as it was, though the recorded selection
  // does become empty.
  if (infos.Selection.Nombre != 0) {
    WinAffichage::GenreRessourceCourante = 1;
    // The low 16 bits are the group's number; a component row has its link above them. An
    // identifier of 0x0003000C gives group 12, so selecting a component makes its group current.
    WinAffichage::NumeroRessourceCourante = infos.Selection.Valeur(1) & 0xFFFF;
    WinAffichage::RessourceCouranteMultiple = false;
  }
  if (actualiser) WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  // The panel is given 0 when no row is selected, and is told apart whether several are.
  PanelCoursNonPlace->Suivre(OctetDe(TGenreRessource::Groupe),
                             infos.Selection.Nombre != 0 ? infos.Selection.Valeur(1) & 0xFFFF : 0,
                             ListeGroupes->NombreLignesSelectionnees() > 1);
  // The students' list follows the rows selected.
  if (TFicheListeElevesSelection* eleves = FicLstSelectionEleves::ListeIntegree()) eleves->Actualiser(1);
  publication_ = false;
}

}  // namespace zem
