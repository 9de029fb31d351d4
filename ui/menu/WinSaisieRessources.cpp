/*
 * Applies one value chosen by the user (free information, abbreviation, room capacity or number,
 * subject colour, replacer status) to what is selected in the current list. Nothing about the
 * selection is kept between calls: each function reads it again from WinAffichage, so a value read
 * first and a change applied later each follow the list current at that moment. The selected
 * elements become pairs of number and genre, are filtered by genre, and are then handed to the
 * model units or to the lists' own commands. Several selected items bring a question before
 * anything is written in the functions that ask it here; the display is refreshed after the
 * change.
 */
#include "ui/menu/WinSaisieRessources.h"

#include "ui/lists/WinAffMatiere.h"
#include <algorithm>
#include <array>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem::WinSaisieRessources {

namespace {

// The keys are repeated as plain strings where the questions are asked below, so renaming one
// means changing both places.
const Traduction::TTexte TextesWinSaisieRessources[] = {
    {"FicSaisieRenseignementConfirmerModifAbbreviation",
     "Voulez-vous vraiment donner ce nom abrégé à tous les professeurs sélectionnés ?"},
    {"FicSaisieRenseignementConfirmerModifInfoLibre",
     "Voulez-vous vraiment donner ce renseignement à toutes les ressources sélectionnées ?"},
    {"WinRessoConfirmerModifStatutRemplacant",
     "Voulez-vous vraiment modifier le statut de remplaçant de tous les professeurs "
     "sélectionnés ?"},
};

using Traduction::Traduire;

// Any answer other than Yes counts as a refusal.
bool Confirmer(const std::string& texte) {
  return VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer, texte, "",
                                      gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// The numbers of the selected resources of one genre, as a list the tables'
// routines take (sorted, freed with the object).
class TListeRessources {
 public:
  // Numbers are taken for one genre only, since the list holds bare numbers and a teacher 3 could
  // not be told from a room 3. The list must be initialised before the first insertion.
  TListeRessources(const std::vector<TRessourceSelectionnee>& r, TGenreRessource genre) {
    Traces::InitialiserListe(liste_);
    for (const TRessourceSelectionnee& x : r)
      if (x.Genre == genre) Traces::InsererTrie(x.Numero, liste_);
  }
  ~TListeRessources() { Traces::LibererListe(liste_); }
  // Not copyable: the destructor frees the list, so it must have a single owner.
  TListeRessources(const TListeRessources&) = delete;
  TListeRessources& operator=(const TListeRessources&) = delete;
  TListeNumeros& Liste() { return liste_; }
  std::uint32_t Nombre() const { return liste_.Nombre; }

 private:
  TListeNumeros liste_{};
};

void ActualiserListeCourante() { WinAffichage::ActualiserAffichage(true, 1, 0, 0); }

}  // namespace

// Counts elements of the list, not resources: it can exceed the size of RessourcesSelectionnees,
// which drops some elements.
std::uint32_t NombreElementsSelectionnes() {
  return WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Selection.Nombre;
}

std::vector<TRessourceSelectionnee> RessourcesSelectionnees() {
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  std::vector<TRessourceSelectionnee> r;
  // Positions in a selection run from 1 to Nombre inclusive.
  for (std::uint32_t p = 1; p <= infos.Selection.Nombre; ++p) {
    const std::uint32_t element = infos.Selection.Valeur(p);
    TRessourceSelectionnee x{element, WinExtra::GenreDeListe(genreListe)};
    // Some lists hold elements that are not resource numbers; their converter then gives both
    // number and genre, and an element it cannot convert is skipped. Without a converter, the
    // element is itself the number and the genre comes from the list.
    if (infos.ElementVersRessource) {
      std::uint32_t numero = 0, genre = 0;
      if (!infos.ElementVersRessource(element, numero, genre)) continue;
      x = {numero, static_cast<TGenreRessource>(genre)};
    }
    if (x.Genre != TGenreRessource::Aucun) r.push_back(x);
  }
  return r;
}

// With no element or a single one, accepts without asking. The count is taken before any filter by
// genre, so the question may appear even if only one resource will change.
bool ConfirmerSiPlusieurs(const char* cle) {
  return NombreElementsSelectionnes() < 2 || Confirmer(Traduire(cle));
}

// --- Free information and abbreviation

int LongueurMaximale(std::uint8_t genre) {
  // Gives 0 for any other kind of entry, which would cut a text to nothing; AppliquerRenseignement
  // rejects those kinds beforehand.
  return genre == SaisieInformation ? 40 : genre == SaisieAbreviation ? 5 : 0;
}

// Sorts again only when the changed column is the first key of the sort variant in use, looked up
// per genre; a change in another column leaves the order alone.
void TrierSiTrieSur(TGenreRessource genre, std::uint8_t colonne) {
  WinTri::TEtatTri& e = WinTri::Etat();
  const auto trieSur = [colonne](const std::array<std::uint8_t, 3>& colonnes, std::uint8_t v) {
    // The table has three entries, so a variant above 2 reads the last one: variant 5 reads index
    // 2.
    return colonnes[std::min<std::uint8_t>(v, 2)] == colonne;
  };
  switch (genre) {
    case TGenreRessource::Professeur:
      if (trieSur(e.Reglages.Professeurs, e.VarianteProfesseurs))
        WinTri::TrierProfesseurs(e.VarianteProfesseurs, false, false);
      break;
    case TGenreRessource::Classe:
      if (trieSur(e.Reglages.Classes, e.VarianteClasses))
        WinTri::TrierClasses(e.VarianteClasses, false, false);
      break;
    case TGenreRessource::Salle:
      if (trieSur(e.Reglages.Salles, e.VarianteSalles))
        WinTri::TrierSalles(e.VarianteSalles, false, false);
      break;
    default:
      break;
  }
}

bool AppliquerRenseignement(std::uint8_t genre, const std::string& texte) {
  if (genre != SaisieInformation && genre != SaisieAbreviation) return false;
  if (!ConfirmerSiPlusieurs(genre == SaisieAbreviation
                                ? "FicSaisieRenseignementConfirmerModifAbbreviation"
                                : "FicSaisieRenseignementConfirmerModifInfoLibre"))
    return false;
  // The dialog's edit stops at the limit; a longer text given here is cut
  // the same way rather than refused.
  const std::string t = texte.substr(0, static_cast<std::size_t>(LongueurMaximale(genre)));
  std::vector<TRessourceSelectionnee> r = RessourcesSelectionnees();
  const auto prend = [genre](TGenreRessource g) {
    if (g == TGenreRessource::Professeur) return true;
    // An abbreviation goes to teachers only; free information also goes to classes and rooms.
    return genre == SaisieInformation && (g == TGenreRessource::Classe || g == TGenreRessource::Salle);
  };
  r.erase(std::remove_if(r.begin(), r.end(), [&](const auto& x) { return !prend(x.Genre); }),
          r.end());
  if (r.empty()) return false;
  // One call changes a single genre, that of the last resource kept. With teacher 3 then class 7
  // selected, free information goes to class 7 alone.
  const TGenreRessource g = r.back().Genre;
  TListeRessources liste(r, g);
  bool fait = false;
  if (genre == SaisieAbreviation)
    fait = WinProfesseur::ModifierAbrevProfesseurs(liste.Liste(), t);
  else if (g == TGenreRessource::Professeur)
    fait = WinProfesseur::ModifierInfosProfesseurs(liste.Liste(), t);
  else if (g == TGenreRessource::Classe)
    fait = WinClasse::ModifierInfosClasses(liste.Liste(), t);
  else
    fait = WinSalle::ModifierInfosSalles(liste.Liste(), t);
  // The catalogue columns of the abbreviation and of each list's information.
  if (fait) {
    // The column numbers must stay those of the sort settings. Sorting comes before the refresh,
    // so that the list is redrawn in its new order.
    if (genre == SaisieAbreviation)
      TrierSiTrieSur(g, 5);
    else
      TrierSiTrieSur(g, g == TGenreRessource::Professeur ? 27 : g == TGenreRessource::Classe ? 19 : 6);
  }
  ActualiserListeCourante();
  return fait;
}

// --- Capacity and number of rooms

std::int32_t ValeurPremiereSalle(bool capacite) {
  // The first existing room in selection order gives the value; 0 when there is none.
  for (const TRessourceSelectionnee& x : RessourcesSelectionnees())
    if (x.Genre == TGenreRessource::Salle && WinSalle::ExisteSalle(x.Numero))
      return capacite ? WinSalle::CapaciteSalle(x.Numero) : WinSalle::NombreDOccurencesSalle(x.Numero);
  return 0;
}

bool AppliquerSaisieSalle(bool capacite, std::int32_t valeur) {
  // The rooms are passed sorted by number, not in selection order.
  TListeRessources liste(RessourcesSelectionnees(), TGenreRessource::Salle);
  if (liste.Nombre() == 0) return false;
  // The rooms list's own multiple modification: its order, confirmations,
  // refusals and failure report.
  return capacite ? WinAffSalle::ModifierCapaciteSalles(liste.Liste(), valeur)
                  : WinAffSalle::ModifierNombreSalles(liste.Liste(), valeur);
}

// --- Colour of subjects

namespace {

// The subjects selected in the subjects list (their record numbers), in the
// selection's order.
std::vector<std::uint32_t> MatieresSelectionnees() {
  std::vector<std::uint32_t> r;
  if (WinAffichage::GenreListeCourante() != ListeMatieres) return r;
  const TypeInfosListe& infos = WinAffichage::InfosListe(ListeMatieres);
  for (std::uint32_t p = 1; p <= infos.Selection.Nombre; ++p) {
    const std::uint32_t matiere = infos.Selection.Valeur(p);
    // A selected number whose record no longer exists is skipped.
    if (WinMatiere::Unite().Existe(matiere)) r.push_back(matiere);
  }
  return r;
}

}  // namespace

std::int32_t CouleurPremiereMatiere() {
  const std::vector<std::uint32_t> m = MatieresSelectionnees();
  return m.empty() ? WinMatiere::CouleurParDefaut : WinMatiere::CouleurMatiereMatiere(m.front());
}

bool AppliquerCouleurMatieres(std::int32_t couleur) {
  // The subjects list's own command on its selection.
  if (WinAffichage::GenreListeCourante() != ListeMatieres) return false;
  // The command receives only the colour and finds the subjects itself, hence the check on the
  // current list just above.
  return WinAffMatiere::AppliquerCouleurSelection(couleur);
}

// --- Replacer status

namespace {

bool EstRemplacant(std::uint32_t professeur) {
  return WinProfesseur::Unite().Valeur(professeur, &TProfesseur::RemplacantPotentiel);
}

std::vector<std::uint32_t> ProfesseursSelectionnes() {
  std::vector<std::uint32_t> r;
  for (const TRessourceSelectionnee& x : RessourcesSelectionnees())
    if (x.Genre == TGenreRessource::Professeur && WinProfesseur::ExisteProfesseur(x.Numero))
      r.push_back(x.Numero);
  return r;
}

// The teacher's replacement subjects cleared and, when asked, given again
// as the subjects he teaches.
void MatieresRemplacement(std::uint32_t professeur, bool enseignees) {
  // An installed service replaces the whole operation, both the clearing and the new assignment.
  if (Services.MatieresRemplacement) {
    Services.MatieresRemplacement(professeur, enseignees);
    return;
  }
  WinRelationRemplacantMatiere::SupprimerRelationsDuRemplacant(professeur);
  if (!enseignees) return;
  // The assignment takes no teacher number and works on the current one, so it is run through
  // AppliquerA for this teacher.
  WinProfesseur::Unite().AppliquerA(professeur, [] {
    WinRelationRemplacantMatiere::AffecterMatieresEnseigneesProfesseurCourant();
    return true;
  });
}

}  // namespace

// True for an empty selection, as is AucunRemplacant.
bool TousRemplacants() {
  const std::vector<std::uint32_t> p = ProfesseursSelectionnes();
  return std::all_of(p.begin(), p.end(), EstRemplacant);
}

bool AucunRemplacant() {
  const std::vector<std::uint32_t> p = ProfesseursSelectionnes();
  return std::none_of(p.begin(), p.end(), EstRemplacant);
}

// A mixed selection gives neither flag. When no teacher is a replacer, both flags end up set; the
// functions below test Tous first, so that state acts as Tous.
TEtatRemplacant EtatInitialRemplacant() {
  TEtatRemplacant e;
  e.Tous = TousRemplacants();
  e.Aucun = !e.Tous && AucunRemplacant();
  if (e.Aucun) e.Tous = true;
  return e;
}

// Cycles through three states: all, none, unchanged, then all again.
TEtatRemplacant EtatSuivantRemplacant(TEtatRemplacant etat) {
  if (etat.Tous) return {false, true};
  if (etat.Aucun) return {false, false};
  return {true, false};
}

bool AppliquerStatutRemplacant(TEtatRemplacant etat, std::uint8_t mode) {
  const std::vector<std::uint32_t> professeurs = ProfesseursSelectionnes();
  if (professeurs.empty()) return false;
  // Counts the existing teachers, not the list's elements as ConfirmerSiPlusieurs does.
  if (professeurs.size() > 1 &&
      !Confirmer(Traduire("WinRessoConfirmerModifStatutRemplacant")))
    return false;
  const bool enseignees = mode == MatieresEnseignees;
  for (const std::uint32_t p : professeurs) {
    if (etat.Tous) {
      WinProfesseur::ModifierRemplacantPotentielProfesseur(p, true);
      MatieresRemplacement(p, enseignees);
    } else if (etat.Aucun) {
      WinProfesseur::ModifierRemplacantPotentielProfesseur(p, false);
      // A teacher who stops being a replacer loses his replacement subjects whatever the mode.
      MatieresRemplacement(p, false);
    } else if (EstRemplacant(p)) {
      // With neither flag, no status changes: only those who are already replacers have their
      // subjects redone according to the mode.
      MatieresRemplacement(p, enseignees);
    }
  }
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  return true;
}

// Must run before the questions above are asked, since it registers their texts.
void Initialiser() {
  Traduction::AjouterTextes(TextesWinSaisieRessources);
  Crochets::Declarer("WinSaisieRessources::Services", "zem_ui_menu", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, MatieresRemplacement)});
}

}  // namespace zem::WinSaisieRessources
