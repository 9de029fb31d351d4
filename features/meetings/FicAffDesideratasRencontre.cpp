/*
 * Displays meeting records with one column for each of four wish levels and lets a click set a
 * level. A click in a data row goes through the column's edition callback to ChoisirNiveau; a
 * click on a level's title goes through the list's mouse handler to SaisieRapide. Both write
 * through WinAffRencontre, refresh the rows and report the base as modified when something
 * changed. VueProfesseurs decides which columns are built and whose wish a single click sets. The
 * form is created either directly from the tree of displays or by the guardian tabs, through a
 * service set in Initialiser.
 */
#include "features/meetings/FicAffDesideratasRencontre.h"

#include <string>
#include <vector>

#include "app/FicGlobale.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicListeRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "framework/Traduction.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/groups/FicAffOngletResponsableRencontre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

namespace ARe = WinAffRencontre;
namespace FLR = FicListeRencontre;
using Traduction::Traduire;

const Traduction::TTexte TextesSouhaits[] = {
    {"FicAffDesideratasRencontreCreerNouvelle", "Créer de nouvelles rencontres"},
    {"FicAffDesideratasRencontreProfesseur", "Professeur"},
    {"FicAffDesideratasRencontreClasse", "Classe"},
    {"FicAffDesideratasRencontreEleve", "Élève"},
    {"FicAffDesideratasRencontreResponsables", "Responsables"},
    {"FicAffDesideratasRencontreMatiere", "Matière"},
    {"FicAffDesideratasRencontreDuree", "Durée"},
    {"FicAffDesideratasRencontreFacultative", "Facultative"},
    {"FicAffDesideratasRencontreSouhaitee", "Souhaitée"},
    {"FicAffDesideratasRencontreIndispensable", "Prioritaire"},
    {"FicAffDesideratasRencontrePasDeRencontre", "Pas de rencontre"},
    {"FicAffDesiderataRencontreHintVoeuEleve", "Souhait des responsables"},
    {"FicAffDesiderataRencontreHintVoeuProfesseur", "Souhait du professeur"},
    {"FicAffDesideratasRencontreRencontreFacultative", "Rencontre facultative"},
    {"FicAffDesideratasRencontreRencontreSouhaitee", "Rencontre souhaitée"},
    {"FicAffDesideratasRencontreRencontreIndispensable", "Rencontre prioritaire"},
    {"FicAffDesideratasRencontrePasDeRencontreBulle",
     "Pas de rencontre (cliquez sur le titre pour l'appliquer à plusieurs rencontres)"},
    {"FicAffRencontreProfesseurSansSelecDes",
     "Sélectionnez les professeurs dont vous voulez saisir les souhaits."},
};

// Remembers the form in place so that Finaliser can delete it. The destructor empties it.
TFicheAffDesideratasRencontre*& InstanceSouhaits() {
  static TFicheAffDesideratasRencontre* f = nullptr;
  return f;
}

// This table and the two after it are indexed by the level, 0 to 3, and must keep the same order
// and length: the loop in DefinirColonnes takes name, title and hint at the same index.
const char* const NomsNiveaux[] = {"ColVoeuFacultatif", "ColVoeuSouhaite", "ColVoeuIndispensable",
                                   "ColVoeuPasRencontre"};
const char* const TitresNiveaux[] = {
    "FicAffDesideratasRencontreFacultative", "FicAffDesideratasRencontreSouhaitee",
    "FicAffDesideratasRencontreIndispensable", "FicAffDesideratasRencontrePasDeRencontre"};
const char* const BullesNiveaux[] = {
    "FicAffDesideratasRencontreRencontreFacultative", "FicAffDesideratasRencontreRencontreSouhaitee",
    "FicAffDesideratasRencontreRencontreIndispensable",
    "FicAffDesideratasRencontrePasDeRencontreBulle"};

}  // namespace

TFicheAffDesideratasRencontre::TFicheAffDesideratasRencontre() {
  setObjectName(QStringLiteral("FicheAffDesideratasRencontre"));
  RemplacerInstance(InstanceSouhaits());
  BtnAjouterRencontre->SetCaption(Traduire("FicAffDesideratasRencontreCreerNouvelle"));
  // A click on a level column's title sets that level for many rows.
  ListeRencontres->ListeInterne()->OnMouseDown = [this](TZemCustomList& li, Qt::MouseButton b,
                                                        TShiftState, int x, int y) {
    // Nothing is done on a data row, which the columns' own callbacks serve. The cell found counts
    // columns from 0 while NomColonneAffichee is asked from 1, hence the added 1. A column that is
    // not a level gives a negative number and is ignored.
    if (b != Qt::LeftButton || WinFichier::EnConsultation()) return;
    int colonne = -1, ligne = -1;
    li.MouseToCell(x, y, colonne, ligne);
    if (colonne < 0 || ligne < 0 || ligne >= li.FixedRows()) return;
    const int niveau = ARe::NiveauDeColonne(ListeRencontres->NomColonneAffichee(colonne + 1));
    if (niveau >= 0) SaisieRapide(static_cast<std::uint8_t>(niveau));
  };
}

TFicheAffDesideratasRencontre::~TFicheAffDesideratasRencontre() {
  // Cleared only when it still designates this form, so that destroying an older form does not
  // forget the one that took its place.
  if (InstanceSouhaits() == this) InstanceSouhaits() = nullptr;
}

// Rows are counted from 1, so row 1 reads the record at index 0; a row of 0 or beyond the last is
// ignored. The refresh and the modified mark depend on ModifierVoeuRencontre reporting a change.
void TFicheAffDesideratasRencontre::ChoisirNiveau(int ligne, std::uint8_t niveau) {
  if (ligne < 1 || static_cast<std::size_t>(ligne) > ARe::NombreLignesRencontres() ||
      WinFichier::EnConsultation())
    return;
  const std::uint32_t n = ARe::LigneRencontre(static_cast<std::size_t>(ligne - 1)).Rencontre;
  if (ARe::ModifierVoeuRencontre(n, VueProfesseurs(), niveau)) {
    Actualiser(0);
    TFicheGlobale::SignalerBaseModifiee();
  }
}

// The selection is read before the refresh, while the rows still match what the user selected. The
// rows are refreshed even if no wish changed, but the base is reported as modified only for a
// count above 0.
void TFicheAffDesideratasRencontre::SaisieRapide(std::uint8_t niveau) {
  const std::vector<std::uint32_t> selection = FLR::RencontresDesLignesSelectionnees(*ListeRencontres);
  if (ARe::SaisieRapideVoeu(niveau, selection) > 0) TFicheGlobale::SignalerBaseModifiee();
  Actualiser(0);
}

// Rebuilds the columns from nothing, since the set depends on the view and on how many people are
// selected. A person's name gets a column only when several are selected; with one, each row would
// repeat it.
void TFicheAffDesideratasRencontre::DefinirColonnes() {
  const bool profs = VueProfesseurs();
  const std::size_t personnes = WinAffichage::InfosListe(profs ? ARe::GenreProfesseurs
                                                               : ARe::GenreEleves).Selection.Nombre;
  ListeRencontres->SupprimerColonnes();
  TZemOptions zem = ListeRencontres->GetZemOptions();
  // The option is set both ways because the list keeps its options from one call to the next.
  if (WinFichier::EnConsultation())
    zem.Exclure(AvecModification);
  else
    zem.Inclure(AvecModification);
  ListeRencontres->SetZemOptions(zem);
  // A null title or hint gives an empty text, as for the narrow columns that show the other side's
  // wish and have a hint but no title.
  auto colonne = [&](const char* nom, int largeur, const char* titre, TProcEditionColonne edition,
                     const char* bulle) {
    FLR::AjouterColonneRencontre(*ListeRencontres, nom, largeur,
                                 titre ? Traduire(titre) : std::string(), std::move(edition),
                                 bulle ? Traduire(bulle) : std::string());
  };
  if (profs) {
    if (personnes > 1) colonne("ColNomProfesseur", 130, "FicAffDesideratasRencontreProfesseur", {}, nullptr);
    colonne("ColClasseEleve", 55, "FicAffDesideratasRencontreClasse", {}, nullptr);
    colonne("ColNomEleve", 140, "FicAffDesideratasRencontreEleve", {}, nullptr);
    colonne("ColResponsable", 160, "FicAffDesideratasRencontreResponsables", {}, nullptr);
    colonne("ColVoeuEleve", 38, nullptr, {}, "FicAffDesiderataRencontreHintVoeuEleve");
    colonne("ColMatiereRencontre", 110, "FicAffDesideratasRencontreMatiere", FLR::EditionMatiere(),
            nullptr);
    colonne("ColDureeRencontre", 50, "FicAffDesideratasRencontreDuree", FLR::EditionDuree(), nullptr);
  } else {
    if (personnes > 1) {
      colonne("ColNomEleve", 140, "FicAffDesideratasRencontreEleve", {}, nullptr);
      colonne("ColResponsable", 160, "FicAffDesideratasRencontreResponsables", {}, nullptr);
    }
    colonne("ColNomProfesseur", 140, "FicAffDesideratasRencontreProfesseur", {}, nullptr);
    colonne("ColVoeuProfesseur", 38, nullptr, {}, "FicAffDesiderataRencontreHintVoeuProfesseur");
    colonne("ColMatiereRencontre", 110, "FicAffDesideratasRencontreMatiere", FLR::EditionMatiere(),
            nullptr);
  }
  for (std::uint8_t niveau = 0; niveau < 4; ++niveau)
    colonne(NomsNiveaux[niveau], 80, TitresNiveaux[niveau],
            [this, niveau](TZemCustomList& l, int, int ligne, bool& continuer,
                           TypeToucheDeValidation&) {
              continuer = false;
              ChoisirNiveau(ligne - l.FixedRows() + 1, niveau);
            },
            BullesNiveaux[niveau]);
}

std::int32_t TFicheAffDesideratasRencontre::GetTailleNecessaire(const TypeTailleAffichage&) {
  return VueProfesseurs() ? 950 : 850;
}

namespace FicAffDesideratasRencontre {

void Initialiser() {
  Traduction::AjouterTextes(TextesSouhaits);
  WinArborescenceZEM::EnregistrerFiche(
      "RENC", "PROF", "DESI",
      {"TFicheAffDesideratasRencontre", [] { return new TFicheAffDesideratasRencontre; }});
  // Parents et élèves: the guardian tabs host the wishes of the parents'
  // meetings.
  WinArborescenceZEM::EnregistrerFiche(
      "RENC", "PARELE", "DESI",
      {"TFicheAffichageOngletDesideratasResponsable",
       [] { return new TFicheAffichageOngletResponsable(TGenreOngletResponsable::Desideratas); }});
  // The form is told that it is hosted before it is handed over, and it is returned as the base
  // type the tabs work with.
  FicAffOngletResponsableRencontre::Services.CreerDesideratas = [] {
    auto* f = new TFicheAffDesideratasRencontre;
    f->HebergerDansOngletsResponsables();
    return static_cast<TFormAffichageZEM*>(f);
  };
}

// The service is withdrawn before the form is deleted, so no tab can ask for a new one afterwards.
// Deleting a null pointer does nothing, and the destructor resets the instance.
void Finaliser() {
  FicAffOngletResponsableRencontre::Services.CreerDesideratas = {};
  delete InstanceSouhaits();
}

}  // namespace FicAffDesideratasRencontre
}  // namespace zem
