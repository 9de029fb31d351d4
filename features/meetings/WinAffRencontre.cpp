/*
 * Keeps the rows of the meetings screens and carries out the commands given on them. A fill walks
 * the meetings of the current session, copies the admitted ones into one module-wide list and
 * leaves the sorting until a row is next read. The selection lives apart, in a shared summary of
 * meetings from which the teachers' and students' lists are selected in turn. Commands read that
 * selection, ask through the dialogs plugged into Services, change the tables, then refresh the
 * display. Walks move a table's current record, so code that works on the current meeting has to
 * position it first.
 */
#include "features/meetings/WinAffRencontre.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>

#include "app/noyau/WinAffichage.h"
#include "model/meetings/WinCalculRencontres.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/ListeLocale.h"
#include "store/Xi.h"
#include "features/meetings/WinExtRencontre.h"
#include "store/Traces.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

// ---- The priority dialog's wishes -------------------------------------------------

std::uint8_t TVoeuxPriorite::Choisi(std::uint8_t v) {
  // An empty mask gives 4, one past the highest wish level, so "no wish at all" stays distinct
  // from level 0. A mask holding several levels gives 0, so a caller must test for multiples
  // before trusting a 0.
  if (v == 0) return 4;
  if (Multiples(v)) return 0;
  // Exactly one bit is set here, which is what ends the loop. Its position is the level: v = 4
  // (binary 100) is shifted twice and gives 2.
  std::uint8_t n = 0;
  while (((v >> n) & 1u) == 0) ++n;
  return n;
}

// Gathers the distinct wishes of the meetings as two masks, one for the teachers and one for the
// parents. Both are cleared first, so the object can be used again, and numbers without a record
// are skipped. An empty list leaves both masks at 0.
void TVoeuxPriorite::Initialiser(const std::vector<std::uint32_t>& rencontres) {
  VoeuxProfesseur = VoeuxResponsable = 0;
  for (const std::uint32_t n : rencontres)
    if (const TRencontre* r = WinRencontre::Unite().Vue().Si(n)) {
      VoeuxProfesseur |= Bit(r->VoeuProfesseur);
      VoeuxResponsable |= Bit(r->VoeuEleve);
    }
}

std::string TVoeuxPriorite::TextePriorite() const {
  std::string t = Traduction::Traduire("FicSelecPrioriteRencontrePriorite");
  // One side with mixed wishes is enough to make the priority undetermined, since a priority is
  // worked out from a single pair of wishes.
  if (VoeuxProfesseurMultiples() || VoeuxResponsableMultiples()) {
    t += Traduction::Traduire("FicSelecPrioriteRencontreIndeterminee");
  } else {
    // Priorities count from 0 inside the program and from 1 on screen, so class 0 is shown as 1.
    t += std::to_string(
        WinRencontre::PrioriteRencontre(VoeuProfesseurChoisi(), VoeuResponsableChoisi()) + 1);
  }
  return t;
}

namespace WinAffRencontre {

namespace {

namespace RRE = WinRencontre;
namespace RSR = WinSessionRencontre;
namespace RRR = WinRelationRencontreResponsable;
namespace RCS = WinRelationClasseSessionRencontre;
namespace RE = WinResponsablesEleve;
using Traduction::Traduire;

// The keys must match, letter for letter, those the functions below pass to the translation,
// unusual spellings included: renaming one on one side alone breaks the lookup. The texts holding
// %d go through Format with int arguments, so the number and order of the placeholders are part of
// the contract: changed first, then total.
const Traduction::TTexte Textes[] = {
    {"WinAffRencontreNonPlacee", "Non placée"},
    {"WinAffRencontreEt", "et"},
    {"FicSelecPrioriteRencontrePriorite", "Priorité : "},
    {"FicSelecPrioriteRencontreIndeterminee", "indéterminée"},
    {"WinAffRencontreGestionImpossible", "Gestion des rencontres impossible"},
    {"WinAffRencontreCreerElevesPourGerer",
     "Pour gérer les rencontres parents-professeurs, la base doit contenir des élèves."},
    {"WinAffRencontreImporterOuActiverEleves",
     "Importez les élèves ou activez leur gestion dans les préférences."},
    {"WinAffRencontreCreerResponsablesPourGerer",
     "Pour gérer les rencontres parents-professeurs, la base doit contenir des responsables."},
    {"WinAffRencontreAccesResponsables",
     "Saisissez-les depuis la fiche des élèves ou importez-les."},
    {"WinAffRencontreCreerCoursPourGerer",
     "Pour gérer les rencontres parents-professeurs, la base doit contenir des cours."},
    {"WinAffRencontreProfesseurs", "Professeurs"},
    {"WinAffRencontreFermer", "Fermer"},
    {"WinAffRencontreAnnuler", "Annuler"},
    {"WinAffRencontreCreationImpossible", "Création impossible"},
    {"WinAffRencontreLesResponsablesRencontrent",
     "Les responsables rencontrent déjà tous les professeurs."},
    {"WinAffRencontreChoisirResponsableSurCreation",
     "Les responsables de cet élève sont rencontrés séparément. Quels responsables "
     "souhaitent rencontrer le professeur ?"},
    {"WinAffRencontreSelectionnerMatiere", "Sélectionner une matière"},
    {"WinAffRencontreConfirmerModifMatiere",
     "Confirmez-vous le changement de matière des rencontres sélectionnées ?"},
    {"WinAffRencontreModifImpossible", "Modification impossible"},
    {"WinAffRencontreDureeHorsLimite",
     "La durée d'une rencontre doit être comprise entre 3 et 30 mn."},
    {"WinAffRencontreDureeNonModifable",
     "Cette durée est trop longue pour la place de la rencontre."},
    {"WinAffRencontreConfirmerModifDuree",
     "Confirmez-vous le changement de durée des rencontres sélectionnées ?"},
    {"WinAffRencontreAucuneModif", "Aucune modification n'a été effectuée."},
    {"WinAffRencontreXModifSurY", "%d rencontre(s) modifiée(s) sur %d."},
    {"WinAffRencontreTitreBoitePriorite", "Priorité des rencontres"},
    {"WinAffRencontreDeLaRencontreSelectionnee", "de la rencontre sélectionnée ?"},
    {"WinAffRencontreDesRencontresSelectionnees", "des rencontres sélectionnées ?"},
    {"WinAffRencontreRencontresSelectionnees", "rencontres sélectionnées ?"},
    {"WinAffRencontreDeLaRencontreExtraite", "de la rencontre extraite ?"},
    {"WinAffRencontreDesRencontresExtraites", "des rencontres extraites ?"},
    {"WinAffRencontreRencontresExtraites", "rencontres extraites ?"},
    {"WinAffRencontreDesRencontresDuProfesseurSelectionne",
     "des rencontres du professeur sélectionné ?"},
    {"WinAffRencontreRencontresDuProfesseurSelectionne", "rencontres du professeur sélectionné ?"},
    {"WinAffRencontreDesRencontresDesProfesseursSelectionnes",
     "des rencontres des professeurs sélectionnés ?"},
    {"WinAffRencontreRencontresDesProfesseursSelectionnes",
     "rencontres des professeurs sélectionnés ?"},
    {"WinAffRencontreDesRencontresDeLEleveSelectionne", "des rencontres de l'élève sélectionné ?"},
    {"WinAffRencontreRencontresDeLEleveSelectionne", "rencontres de l'élève sélectionné ?"},
    {"WinAffRencontreDesRencontresDesElevesSelectionnes",
     "des rencontres des élèves sélectionnés ?"},
    {"WinAffRencontreRencontresDesElevesSelectionnes", "rencontres des élèves sélectionnés ?"},
    {"WinAffRencontreConfimerVerrouillage", "Confirmez-vous le verrouillage"},
    {"WinAffRencontreConfimerDeverrouillage", "Confirmez-vous le déverrouillage"},
    {"WinAffRencontreConfimerDepositionnement", "Confirmez-vous le dépositionnement"},
    {"WinAffRencontreRencontresVerrouilleesNePeuventPasEtreDepositionnes",
     "Les rencontres verrouillées ne peuvent pas être dépositionnées"},
    {"WinAffRencontreConfirmezLeDepositionnementDesAutres",
     "Confirmez-vous le dépositionnement des autres"},
    {"WinAffRencontreTraitementEnCours", "Traitement en cours..."},
    {"WinAffRencontreAucuneRencontreTraitee", "Aucune rencontre n'a été traitée."},
    {"WinAffRencontreImpossibleCarVerrouillees",
     "Les rencontres verrouillées ne peuvent pas être supprimées."},
    {"WinAffRencontreConfirmerSuppressionLaRencontre",
     "Confirmez-vous la suppression de la rencontre sélectionnée ?"},
    {"WinAffRencontreConfirmerSuppressionLesRencontres",
     "Confirmez-vous la suppression des rencontres sélectionnées ?"},
    {"FicAffdesideratasRencontreVoulezVousRendreFacultatif",
     "Voulez-vous rendre facultatives les rencontres sélectionnées ? (Non : toutes les rencontres "
     "de la liste)"},
    {"FicAffdesideratasRencontreVoulezVousRendreSouahitées",
     "Voulez-vous rendre souhaitées les rencontres sélectionnées ? (Non : toutes les rencontres de "
     "la liste)"},
    {"FicAffdesideratasRencontreVoulezVousRendreIndispensables",
     "Voulez-vous rendre prioritaires les rencontres sélectionnées ? (Non : toutes les rencontres "
     "de la liste)"},
    {"FicAffdesideratasRencontreVoulezVous",
     "Voulez-vous qu'aucune des rencontres sélectionnées n'ait lieu ? (Non : aucune rencontre de "
     "la liste)"},
    {"FicAffdesideratasRencontreVoulezVousRendreFacToutesLesRencontres",
     "Voulez-vous rendre facultatives toutes les rencontres de la liste ?"},
    {"FicAffdesideratasRencontreVoulezVousRendreSouhaitéesToutesLesRencontres",
     "Voulez-vous rendre souhaitées toutes les rencontres de la liste ?"},
    {"FicAffdesideratasRencontreVoulezVousRendreIndispensablesToutesLesRencontres",
     "Voulez-vous rendre prioritaires toutes les rencontres de la liste ?"},
    {"FicAffdesideratasRencontreVoulezVousRendreQuAucuneDesRencontresDeLaListe",
     "Voulez-vous qu'aucune des rencontres de la liste n'ait lieu ?"},
    {"FicAffdesideratasrencontreTraitementEnCours", "Traitement en cours..."},
    {"WinAffRencontreVerrouilleesConservees",
     "%d rencontre(s) verrouillée(s) ont été conservées bien que le professeur n'enseigne plus "
     "à l'élève."},
};

// ---- The rows

struct TListe {
  // Rows are appended and not moved by a sort, so the indexes kept in Ordre and ParRencontre stay
  // valid while the list grows.
  std::vector<TLigneRencontre> Lignes;  // in the order they were added
  std::vector<std::uint32_t> Ordre;     // indexes into Lignes, in screen order
  // Meeting to index in Lignes. It is kept up to date on each insertion and serves to refuse a
  // second row for the same meeting.
  std::unordered_map<std::uint32_t, std::size_t> ParRencontre;
  // Rebuilt with Ordre, so it can be trusted only after Ordonner has run.
  std::unordered_map<std::uint32_t, std::size_t> RangDe;  // meeting -> rank
  // Must go back to false whenever a row is added or a sort key changes, otherwise Ordre and
  // RangDe describe the former state.
  bool OrdreAJour = false;
};
// Null means that no list exists, which the readers treat differently from an empty list only
// where they ask ListeRencontresExiste.
std::unique_ptr<TListe> liste_;

// Sorts on demand: adding a thousand rows costs one sort at the first read instead of a thousand.
// It dereferences liste_ without a test, so callers must make sure that a list exists.
void Ordonner() {
  TListe& l = *liste_;
  if (l.OrdreAJour) return;
  l.Ordre.resize(l.Lignes.size());
  std::iota(l.Ordre.begin(), l.Ordre.end(), 0u);
  // The sort moves indexes, not rows. Rows with keys (2,1), (1,5) and (1,3) give the order 2, 1,
  // 0. Being stable, it leaves rows equal on both keys in the order they were added.
  std::stable_sort(l.Ordre.begin(), l.Ordre.end(), [&](std::uint32_t a, std::uint32_t b) {
    const TLigneRencontre& x = l.Lignes[a];
    const TLigneRencontre& y = l.Lignes[b];
    return x.CleTri1 != y.CleTri1 ? x.CleTri1 < y.CleTri1 : x.CleTri2 < y.CleTri2;
  });
  l.RangDe.clear();
  l.RangDe.reserve(l.Ordre.size());
  // The inverse of Ordre, keyed by meeting, so that RangDeLaRencontre needs no search.
  for (std::size_t i = 0; i < l.Ordre.size(); ++i) l.RangDe[l.Lignes[l.Ordre[i]].Rencontre] = i;
  l.OrdreAJour = true;
}

std::string Coupe(std::string t, std::size_t n) {
  if (t.size() > n) t.resize(n);
  return t;
}

bool Confirmations() { return WinParametreUtilisateur::Parametres().Confirmer; }

// Only an explicit Yes counts as consent; another way of closing the message is a refusal. With
// toujours the question no longer depends on the user's confirmation setting, which the unplacing
// of a partly locked set and the deletion rely on.
bool Confirmer(const std::string& texte, bool toujours = false) {
  return VclDialogue::AfficherMessage(toujours || Confirmations(), texte, "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// Passes true as its first argument, so the message does not depend on the user's confirmation
// setting as Confirmer does.
void Informer(const std::string& texte, const std::string& titre = {}) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// A sorted list of the program's kind from numbers.
void VersListe(const std::vector<std::uint32_t>& v, TListeNumeros& liste) {
  Traces::ViderListe(liste);
  for (const std::uint32_t n : v) Traces::InsererTrie(n, liste);
}
// The program's lists count from 1, hence the bounds 1 to Nombre included.
std::vector<std::uint32_t> DeListe(const TListeNumeros& liste) {
  std::vector<std::uint32_t> v;
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) v.push_back(liste.Valeur(i));
  return v;
}
// A list of the program's kind that frees itself.
struct TListeTemporaire : Traces::TListeLocale {
  explicit TListeTemporaire(const std::vector<std::uint32_t>& v) { VersListe(v, L); }
};

// Returns the numbers as the list holds them. RessourcesChoisies is the variant that turns list
// elements into resources first.
std::vector<std::uint32_t> Selectionnes(std::uint8_t genre) {
  return DeListe(WinAffichage::InfosListe(genre).Selection);
}

std::uint32_t Session() { return RSR::SessionRencontreCourante(); }

// The student's parents; Existe false without a parents record.
struct TParentsDeLEleve : WinGenerationRencontre::TParentsEleve {
  bool Existe = false;
};
// The result of the lookup is kept in Existe beside the parents it filled in, so callers that only
// need the numbers can ignore it and test them against 0.
TParentsDeLEleve ParentsDe(std::uint32_t eleve) {
  TParentsDeLEleve p;
  p.Existe = WinGenerationRencontre::ParentsDeLEleve(eleve, p);
  return p;
}

// Returns the linked parents in ascending record number, without duplicates. The order is
// therefore that of the records, not that of first and second parent in the student's file.
std::vector<std::uint32_t> ParentsDeLaRencontre(std::uint32_t rencontre) {
  std::vector<std::uint32_t> v;
  // Taken before the walk moves the links' current record, since this function is called from code
  // that is itself in the middle of other walks.
  TGardePosition garde(RRR::Unite());
  RRR::ParcourirResponsablesDeLaRencontre(rencontre, [&] {
    v.push_back(RRR::Unite().Tampon()->Responsable);
    // A walk goes on while its callback returns false and stops at true; the searches further down
    // use that to leave early.
    return false;
  });
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// Decides whether a meeting gets a row, according to the view that is active. The two masks matter
// only in the wishes view, where even meetings that need not be held are listed so that their
// wishes can be changed.
bool Admise(const TRencontre& r, bool masqueProf, bool masqueParents) {
  // Each mask hides the refusals of its own side: a meeting refused by the teacher alone still
  // shows when only the parents' refusals are masked.
  if (AffichageDesideratasActif)
    return !((masqueParents && r.VoeuEleve == PasDeRencontre) ||
             (masqueProf && r.VoeuProfesseur == PasDeRencontre));
  if (AffichageListeRencontreActif) return r.EstIndispensable;
  // Outside the wishes and list views a meeting must be both required and extracted to be shown.
  return r.EstIndispensable && r.EstExtraite;
}

// The rank of each record of a table in one of its indexes, worked out again
// only once the table has changed: a print sorts each student's or teacher's
// meetings in turn, over tables that stay as they are.
template <class Unite>
const std::unordered_map<std::uint32_t, std::int32_t>& Rangs(Unite& unite, std::uint32_t index) {
  // What a ranking was built from: the table's handle and its modification count. If either
  // differs, the ranking is stale.
  struct TRangs {
    const void* Handle = nullptr;
    std::uint64_t Modification = 0;
    std::unordered_map<std::uint32_t, std::int32_t> Rangs;
  };
  // One map per table type, as the function is a template, with one entry per index. Adding an
  // entry to a std::map leaves references to the others valid, and TrierListeRencontres depends on
  // this when it holds several rankings at once.
  static std::map<std::uint32_t, TRangs> retenus;
  TRangs& r = retenus[index];
  const void* handle = unite.Handle();
  // Without a handle nothing is reused, so a closed table cannot pass for an unchanged one.
  if (r.Handle == handle && r.Modification == unite.Modification() && handle) return r.Rangs;
  r.Handle = handle;
  r.Modification = unite.Modification();
  r.Rangs.clear();
  std::int32_t rang = 0;
  Xi::TCurseurXi c(handle, index);
  // Ranks start at 1, which leaves 0 free to mean "not found" in Rang.
  for (bool encore = c.Premier(); encore; encore = c.Suivant()) r.Rangs[c.Numero()] = ++rang;
  return r.Rangs;
}
// An unknown number gives 0, below every real rank, so rows without a teacher, room or class come
// first in an ascending sort.
std::int32_t Rang(const std::unordered_map<std::uint32_t, std::int32_t>& rangs, std::uint32_t n) {
  auto it = rangs.find(n);
  return it == rangs.end() ? 0 : it->second;
}

}  // namespace

// ---- Shared state ---------------------------------------------------------------

std::uint32_t& ClasseRencontreCourante() {
  // Returned by reference so that callers can set it. The value 0 stands for no class filter.
  static std::uint32_t classe = 0;
  return classe;
}

// Drops the class filter when that class no longer belongs to the current session. The return
// value tells whether the filter was changed, not whether it is valid: a filter of 0 and a good
// class both give false.
bool VerifierClasseRencontreCourante() {
  std::uint32_t& classe = ClasseRencontreCourante();
  if (classe == 0 || RCS::ClasseDansSessionRencontre(classe, Session())) return false;
  classe = 0;
  return true;
}

// ---- Rows -------------------------------------------------------------------------

void CreerListeRencontres() { liste_ = std::make_unique<TListe>(); }
void DetruireListeRencontres() { liste_.reset(); }
bool ListeRencontresExiste() { return liste_ != nullptr; }

std::size_t NombreLignesRencontres() { return liste_ ? liste_->Lignes.size() : 0; }

// The rank must be below NombreLignesRencontres and the list must exist; neither is tested. The
// reference points into the row vector, so it lasts only until a row is added or the list is
// replaced.
const TLigneRencontre& LigneRencontre(std::size_t rang) {
  Ordonner();
  return liste_->Lignes[liste_->Ordre[rang]];
}

// Gives -1 both without a list and for a meeting that has no row, for instance because Admise
// turned it away.
std::int64_t RangDeLaRencontre(std::uint32_t rencontre) {
  if (!liste_) return -1;
  Ordonner();
  auto it = liste_->RangDe.find(rencontre);
  return it == liste_->RangDe.end() ? -1 : static_cast<std::int64_t>(it->second);
}

namespace {
// While a whole list is filled, the teachers' rooms are looked up once.
WinRelationSessionRencontreProfSalle::TSallesDesProfesseurs* sallesDuRemplissage_ = nullptr;
}  // namespace

// Copies into the row what the screens display and sort on, so that later reads need no table.
// Calling it without a list creates one, and calling it twice for the same meeting adds a single
// row.
void AjouterLigneRencontre(std::uint32_t rencontre, bool masquerRefusProfesseur,
                           bool masquerRefusParents) {
  if (!liste_) CreerListeRencontres();
  const TRencontre* r = RRE::Unite().Vue().Si(rencontre);
  if (!r || liste_->ParRencontre.count(rencontre) ||
      !Admise(*r, masquerRefusProfesseur, masquerRefusParents))
    return;
  // Fields whose record is not found keep the row's initial values; a missing teacher, room or
  // student does not prevent the row from being added.
  TLigneRencontre l;
  if (const TSessionRencontre* s = RSR::Unite().Vue().Si(r->PointeurSessionRencontre))
    l.JourSession = s->Jour;
  l.Etat = r->Etat;
  l.Place = r->Place;
  l.Duree = r->Duree;
  l.Professeur = r->PointeurProfesseur;
  if (const TProfesseur* p = WinProfesseur::Unite().Vue().Si(l.Professeur))
    l.NomProfesseur = Coupe(p->Nom.str(), 30);
  WinRelationSessionRencontreProfSalle::TSallesDesProfesseurs seules;
  // During a whole fill the lookup shared by RemplirListeRencontres is used; a row added alone
  // falls back on the local one.
  auto& salles = sallesDuRemplissage_ ? *sallesDuRemplissage_ : seules;
  // The room belongs to the pair teacher and session, not to the meeting, so a teacher's rows all
  // show the same room. The default room keeps its number in the row but gets no name, and the
  // cell stays empty.
  l.Salle = salles.Salle(r->PointeurProfesseur, r->PointeurSessionRencontre);
  if (const TSalle* s = WinSalle::Unite().Vue().Si(l.Salle))
    if (l.Salle != salles.ParDefaut()) l.NomSalle = Coupe(s->Nom.str(), 15);
  l.Eleve = r->PointeurEleve;
  if (const TEleve* e = WinEleve::Unite().Vue().Si(l.Eleve))
    l.NomEleve = Coupe(e->Nom.str() + " " + e->Prenom.str(), 50);
  l.Classe = r->PointeurClasse;
  l.Rencontre = rencontre;
  l.Matiere = r->PointeurMatiere;
  const std::vector<std::uint32_t> parents = ParentsDeLaRencontre(rencontre);
  // The first linked parent goes to Responsable1, so Responsable2 is filled only when there are
  // two. Parents beyond the second are not kept in the row.
  if (!parents.empty()) l.Responsable1 = parents[0];
  if (parents.size() > 1) l.Responsable2 = parents[1];
  l.VoeuEleve = r->VoeuEleve;
  l.VoeuProfesseur = r->VoeuProfesseur;
  l.ClassePriorite = RRE::PrioriteRencontre(r->VoeuProfesseur, r->VoeuEleve);
  // The size before the insertion is the index the row is about to take: with five rows present,
  // the sixth is at 5. This line must therefore stay ahead of the push_back.
  liste_->ParRencontre[rencontre] = liste_->Lignes.size();
  liste_->Lignes.push_back(std::move(l));
  liste_->OrdreAJour = false;
}

// Same as AjouterLigneRencontre behind the current class filter, which lets all classes through
// when it is 0. The class compared is the one stored in the meeting.
void AjouterLigneRencontreDeLaClasse(std::uint32_t rencontre, bool masquerRefusProfesseur,
                                     bool masquerRefusParents) {
  const std::uint32_t classe = ClasseRencontreCourante();
  const TRencontre* r = RRE::Unite().Vue().Si(rencontre);
  if (!r || (classe != 0 && r->PointeurClasse != classe)) return;
  AjouterLigneRencontre(rencontre, masquerRefusProfesseur, masquerRefusParents);
}

// Hiding the parents' refusals also bypasses the class filter: those rows are added directly,
// whereas the others go through the filtered variant.
void AjouterRencontresDuProfesseur(std::uint32_t professeur, bool masquerRefusParents) {
  RRE::ParcourirRencontresDuProfesseurDansLaSession(Session(), professeur, [&] {
    const std::uint32_t n = RRE::Unite().NumeroCourant();
    if (masquerRefusParents)
      AjouterLigneRencontre(n, false, true);
    else
      AjouterLigneRencontreDeLaClasse(n, false, false);
    return false;
  });
}

// The value of parents picks the route: 3 takes the student's meetings in the session, 1 and 2
// take those linked to the first or second parent. Another value adds nothing. sansFiltreClasse is
// read on route 3 alone.
void AjouterRencontresDeLEleve(std::uint32_t eleve, int parents, bool masquerRefusProfesseur,
                               bool sansFiltreClasse) {
  if (parents == 3) {
    RRE::ParcourirRencontresDeLEleveDansLaSession(Session(), eleve, [&] {
      const std::uint32_t n = RRE::Unite().NumeroCourant();
      if (sansFiltreClasse)
        AjouterLigneRencontre(n, masquerRefusProfesseur, false);
      else
        AjouterLigneRencontreDeLaClasse(n, masquerRefusProfesseur, false);
      return false;
    });
    return;
  }
  const TParentsDeLEleve p = ParentsDe(eleve);
  const std::uint32_t parent = parents == 1 ? p.Premier : parents == 2 ? p.Second : 0;
  // Covers an unknown choice as well as a parent who is not recorded.
  if (parent == 0) return;
  TGardePosition garde(RRR::Unite());
  RRR::ParcourirRencontresDuResponsable(parent, [&] {
    const std::uint32_t n = RRR::Unite().Tampon()->Rencontre;
    const TRencontre* r = RRE::Unite().Vue().Si(n);
    // A parent's links also lead to meetings about other children and from other sessions, hence
    // the test on both.
    if (r && r->PointeurEleve == eleve && r->PointeurSessionRencontre == Session())
      AjouterLigneRencontreDeLaClasse(n, masquerRefusProfesseur, false);
    return false;
  });
}

// The guardian tab decides while the lists are shown in tabs; otherwise the choice kept for the
// commands applies.
int CoteResponsablesSuivi() {
  return ListeDansOngletsResponsables ? WinResponsable::GenreResponsablesRencontre
                                      : ChoixResponsablesRencontre;
}

// Rebuilds the list from nothing according to the list on screen: all the session's meetings,
// those of the selected teachers, or, for any other kind, those of the selected students. Rows
// come out with their initial sort keys, so TrierListeRencontres has to follow for a given column
// order.
void RemplirListeRencontres() {
  WinRelationSessionRencontreProfSalle::TSallesDesProfesseurs salles;
  sallesDuRemplissage_ = &salles;
  // Clears the shared pointer on every way out, exceptions included, since it aims at a local
  // object. Declared after salles, fin is destroyed before it, so the pointer does not outlive
  // what it points to.
  struct TFin {
    ~TFin() { sallesDuRemplissage_ = nullptr; }
  } fin;
  CreerListeRencontres();
  // Has to come before the class is read, otherwise a class left from another session would filter
  // out the meetings.
  VerifierClasseRencontreCourante();
  const std::uint8_t genre = WinAffichage::GenreListeCourante();
  if (genre == GenreRencontres) {
    const std::uint32_t classe = ClasseRencontreCourante();
    RRE::ParcourirRencontresDeLaSession(Session(), [&] {
      const TRencontre& r = *RRE::Unite().Tampon();
      if (classe == 0 || r.PointeurClasse == classe)
        AjouterLigneRencontre(RRE::Unite().NumeroCourant(), false, false);
      return false;
    });
  } else if (genre == GenreProfesseurs) {
    // Duplicates between the selected resources are absorbed by AjouterLigneRencontre.
    for (const std::uint32_t p : Selectionnes(GenreProfesseurs))
      RRE::ParcourirRencontresDuProfesseurDansLaSession(Session(), p, [&] {
        AjouterLigneRencontreDeLaClasse(RRE::Unite().NumeroCourant());
        return false;
      });
  } else {
    for (const std::uint32_t e : Selectionnes(GenreEleves))
      AjouterRencontresDeLEleve(e, CoteResponsablesSuivi(), false, false);
  }
}

// Remembers four sort columns, one per combination of view and side, and returns a reference so
// that the caller can store a new one. An empty entry takes its default: ColNomProfesseur on the
// students' side, ColClasseEleve for the teachers' wishes, ColNomEleve for the teachers' other
// view.
std::string& ColonneTriListe(bool souhaits, bool professeurs) {
  static std::string colonnes[2][2];
  std::string& c = colonnes[souhaits ? 1 : 0][professeurs ? 1 : 0];
  if (c.empty()) c = !professeurs ? "ColNomProfesseur" : souhaits ? "ColClasseEleve" : "ColNomEleve";
  return c;
}

// Writes the two sort keys of each row; the sorting itself happens in Ordonner at the next read.
// Names are not compared as text: each row gets the rank of its record in the table's own index,
// so the order on screen is that of the index.
void TrierListeRencontres(std::string_view nomColonne) {
  if (!liste_) return;
  const std::string_view c = nomColonne.substr(0, std::min<std::size_t>(30, nomColonne.size()));
  // These two rankings are fetched whatever the column, because one or the other serves as the
  // second key.
  const std::unordered_map<std::uint32_t, std::int32_t>& profs =
      Rangs(WinProfesseur::Unite(), WinProfesseur::IndexNoms);
  const std::unordered_map<std::uint32_t, std::int32_t>& eleves =
      Rangs(WinEleve::Unite(), WinEleve::IndexNomPrenomDate);
  // A permanent empty ranking, so that the reference below is valid for columns that need no third
  // table.
  static const std::unordered_map<std::uint32_t, std::int32_t> aucun;
  const std::unordered_map<std::uint32_t, std::int32_t>* a = &aucun;
  if (c == "ColResponsable") a = &Rangs(WinResponsable::Unite(), WinResponsable::IndexCle);
  if (c == "ColMatiereRencontre") a = &Rangs(WinMatiere::Unite(), WinMatiere::IndexLibelleCode);
  if (c == "ColSalleRencontre") a = &Rangs(WinSalle::Unite(), WinSalle::IndexNom);
  if (c == "ColClasseEleve") a = &Rangs(WinClasse::Unite(), WinClasse::IndexNom);
  const std::unordered_map<std::uint32_t, std::int32_t>& autres = *a;
  // The wish columns sort on the teacher's wish in the teachers' list and on the parents' wish
  // elsewhere, as VoeuDeLaVue does for display.
  const bool voeuProf = WinAffichage::GenreListeCourante() == GenreProfesseurs;
  // Brings the rows at the column's level to the top and leaves the others in order of level. For
  // level 2, the wishes 0, 1, 2 and 3 become 1, 2, 0 and 4.
  auto niveau = [&](const TLigneRencontre& l, std::int32_t n) {
    const std::int32_t w = voeuProf ? l.VoeuProfesseur : l.VoeuEleve;
    return w == n ? 0 : w + 1;
  };
  // An unknown column is noticed on the first row, before any key is written, so the whole list
  // keeps its former keys and order.
  bool connue = true;
  for (TLigneRencontre& l : liste_->Lignes) {
    std::int32_t& k = l.CleTri1;
    if (c == "ColDebutRencontre")
      k = l.Place;
    else if (c == "ColDureeRencontre")
      k = l.Duree;
    else if (c == "ColEtatRencontre")
      k = l.Etat;
    else if (c == "ColNomProfesseur")
      k = Rang(profs, l.Professeur);
    else if (c == "ColVoeuProfesseur")
      k = l.VoeuProfesseur;
    else if (c == "ColNomEleve")
      k = Rang(eleves, l.Eleve);
    else if (c == "ColVoeuEleve")
      k = l.VoeuEleve;
    else if (c == "ColResponsable")
      k = Rang(autres, l.Responsable1 != 0 ? l.Responsable1 : l.Responsable2);
    else if (c == "ColMatiereRencontre")
      k = Rang(autres, l.Matiere);
    else if (c == "ColSalleRencontre")
      k = Rang(autres, l.Salle);
    else if (c == "ColClasseEleve")
      k = Rang(autres, l.Classe);
    else if (c == "ColVoeuFacultatif")
      k = niveau(l, 0);
    else if (c == "ColVoeuSouhaite")
      k = niveau(l, 1);
    else if (c == "ColVoeuIndispensable")
      k = niveau(l, 2);
    else if (c == "ColVoeuPasRencontre")
      k = niveau(l, 3);
    else if (c == "ColPrioriteRencontre")
      k = l.ClassePriorite;
    else
      connue = false;
    if (!connue) break;
    // Ties are broken by student when sorting by teacher or class, and by teacher otherwise, so
    // that meetings sharing the first key follow a readable order.
    l.CleTri2 = (c == "ColNomProfesseur" || c == "ColClasseEleve") ? Rang(eleves, l.Eleve)
                                                                   : Rang(profs, l.Professeur);
  }
  // The keys have changed, so the next read must sort again.
  liste_->OrdreAJour = false;
}

// Returns the meetings in screen order, and an empty vector without a list. It is a copy, which
// lets callers modify the meetings while going through it.
std::vector<std::uint32_t> RencontresDeLaListe() {
  std::vector<std::uint32_t> v;
  if (!liste_) return v;
  for (std::size_t i = 0; i < NombreLignesRencontres(); ++i)
    v.push_back(LigneRencontre(i).Rencontre);
  return v;
}

// ---- The students of the session ---------------------------------------------------

std::vector<TEleveSession> ElevesDeLaSession(std::uint32_t session, std::uint32_t classe) {
  // Holds one entry per student. emplace does not replace an existing entry, so the first source
  // wins: a student with a meeting under class 3 who also belongs to class 5 is returned with
  // class 3. The meetings must therefore be read before the classes.
  std::map<std::uint32_t, TEleveSession> eleves;
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    const TRencontre& r = *RRE::Unite().Tampon();
    if (classe == 0 || r.PointeurClasse == classe)
      eleves.emplace(r.PointeurEleve, TEleveSession{r.PointeurEleve, r.PointeurClasse, false});
    return false;
  });
  std::vector<std::uint32_t> classes;
  if (classe != 0) {
    classes.push_back(classe);
  } else {
    RCS::ParcourirClassesDeLaSessionRencontre(session, [&] {
      // The class is read as the current record of the class table, where the walk over the
      // session's classes leaves it.
      classes.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
  }
  for (const std::uint32_t c : classes)
    WinRelationRessourceEleve::ParcourirElevesDeLaClasse(c, [&] {
      const std::uint32_t e = WinEleve::Unite().NumeroCourant();
      eleves.emplace(e, TEleveSession{e, c, false});
      return false;
    });
  std::vector<TEleveSession> v;
  for (auto& [e, x] : eleves) {
    const TParentsDeLEleve p = ParentsDe(e);
    // Looks for the records themselves rather than testing for 0, so a parent number that leads
    // nowhere counts as no parent.
    x.SansResponsable =
        !WinResponsable::Unite().Vue().Si(p.Premier) && !WinResponsable::Unite().Vue().Si(p.Second);
    v.push_back(x);
  }
  // The map is ordered by record number; this puts the result in the order of the name index, with
  // students missing from that index first.
  const std::unordered_map<std::uint32_t, std::int32_t>& rangs =
      Rangs(WinEleve::Unite(), WinEleve::IndexNomPrenomDate);
  std::sort(v.begin(), v.end(), [&](const TEleveSession& a, const TEleveSession& b) {
    return Rang(rangs, a.Eleve) < Rang(rangs, b.Eleve);
  });
  return v;
}

// Yields 1, the first parent, only for a single student whose parents are separated and both
// recorded. All other cases give 3, both parents, since one choice could not suit several
// students.
int ChoixResponsablesDesEleves(const std::vector<std::uint32_t>& eleves) {
  if (eleves.size() != 1) return 3;
  const TParentsDeLEleve p = ParentsDe(eleves.front());
  if (p.Separes && p.Premier != 0 && p.Second != 0) return 1;
  return 3;
}

// ---- Selection -------------------------------------------------------------------

std::vector<std::uint32_t> RencontresSelectionnees() {
  return WinRbRct::RencontresDuResume(WinRbRct::ResumeSelectionRencontres());
}

std::vector<std::uint32_t> RencontresDesRessourcesSelectionnees() {
  std::vector<std::uint32_t> v;
  if (WinAffichage::GenreListeCourante() == GenreProfesseurs) {
    for (const std::uint32_t p : Selectionnes(GenreProfesseurs))
      RRE::ParcourirRencontresDuProfesseurDansLaSession(Session(), p, [&] {
        v.push_back(RRE::Unite().NumeroCourant());
        return false;
      });
  } else {
    for (const std::uint32_t e : Selectionnes(GenreEleves))
      RRE::ParcourirRencontresDeLEleveDansLaSession(Session(), e, [&] {
        v.push_back(RRE::Unite().NumeroCourant());
        return false;
      });
  }
  // Returns the meetings in record number order without duplicates, whatever the order of the
  // selected resources. Neither the class filter nor the view's masks apply here, so this can hold
  // more meetings than the screen shows.
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

void PropagerSelectionRencontres(std::vector<std::uint32_t> rencontres,
                                 TResumeSelectionRencontres* resume) {
  // Creation order: the Idents grow with every meeting made.
  std::sort(rencontres.begin(), rencontres.end(), [](std::uint32_t a, std::uint32_t b) {
    // A meeting whose record is gone counts as Ident 0 and comes first. Equal Idents fall back on
    // the record number, which gives the sort one definite order.
    const TRencontre* x = RRE::Unite().Vue().Si(a);
    const TRencontre* y = RRE::Unite().Vue().Si(b);
    const std::uint32_t ia = x ? x->Ident : 0, ib = y ? y->Ident : 0;
    return ia != ib ? ia < ib : a < b;
  });
  // The summary is emptied first, so the meetings replace the former selection instead of adding
  // to it. A null resume skips everything except the extraction list below.
  if (resume) WinRbRct::ReinitialiserResume(*resume, Session());
  TListeNumeros& extraits = WinAffichage::InfosListe(GenreRencontres).Extraction;
  if (resume) WinRbRct::AjouterRencontresAuResume(rencontres, *resume);
  // Adds to what the list already holds; nothing is removed from it here.
  if (AffichageGrilleRencontreActif || AffichagePlanningRencontreActif)
    for (const std::uint32_t n : rencontres) Traces::InsererTrie(n, extraits);
  // The two calls read the selection back from the shared summary, so they have to come after it
  // has been filled.
  if (resume) {
    SelectionnerProfesseursDesRencontres();
    SelectionnerElevesDesRencontres();
  }
}

bool AppliquerSelectionRencontres(const std::vector<std::uint32_t>& rencontres,
                                  TResumeSelectionRencontres* resume) {
  PropagerSelectionRencontres(rencontres, resume);
  // Repeated outside the call above so that the two lists also follow when resume is null.
  SelectionnerProfesseursDesRencontres();
  SelectionnerElevesDesRencontres();
  return true;
}

namespace {
// Selects in one list the teachers or students of the selected meetings; champ says which field of
// the meeting to read. The list currently on screen is left alone because it is where the user's
// own selection was made, and an empty meeting selection leaves the former one in place.
void SelectionnerDesRencontres(std::uint8_t genre, std::uint32_t TRencontre::*champ) {
  if (WinAffichage::GenreListeCourante() == genre) return;
  const std::vector<std::uint32_t> rencontres = RencontresSelectionnees();
  if (rencontres.empty()) return;
  std::vector<std::uint32_t> v;
  for (const std::uint32_t n : rencontres)
    if (const TRencontre* r = RRE::Unite().Vue().Si(n)) v.push_back(r->*champ);
  VersListe(v, WinAffichage::InfosListe(genre).Selection);
}
}  // namespace

void SelectionnerProfesseursDesRencontres() {
  SelectionnerDesRencontres(GenreProfesseurs, &TRencontre::PointeurProfesseur);
}
void SelectionnerElevesDesRencontres() {
  SelectionnerDesRencontres(GenreEleves, &TRencontre::PointeurEleve);
}

// Like Selectionnes, but each element is first converted by the list's own function when it has
// one. Elements it rejects are left out, so the result can be shorter than the selection.
std::vector<std::uint32_t> RessourcesChoisies(std::uint8_t genre) {
  std::vector<std::uint32_t> v;
  const TypeInfosListe& infos = WinAffichage::InfosListe(genre);
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    std::uint32_t numero = infos.Selection.Valeur(i), g = 0;
    // numero serves as both input and output: it holds the element before the call and the
    // resource after it.
    if (infos.ElementVersRessource && !infos.ElementVersRessource(numero, numero, g)) continue;
    v.push_back(numero);
  }
  return v;
}

// Removes from the summary the meetings the active view does not show, so that a command cannot
// act on something out of sight. The rule differs from view to view and the first active one
// applies, in the order planning, grid, then list or wishes.
void NettoyerResume(TResumeSelectionRencontres& resume, std::uint8_t genreGrille,
                    std::uint32_t ressource, std::uint32_t ressource2) {
  TGardePosition garde(RRE::Unite());
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  const std::vector<std::uint32_t> profs = RessourcesChoisies(GenreProfesseurs),
                                   eleves = RessourcesChoisies(GenreEleves);
  const auto parmi = [](const std::vector<std::uint32_t>& v, std::uint32_t n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  };
  // Whether the grid's person takes part in the meeting.
  const auto montree = [&](std::uint32_t n, const TRencontre& r) {
    // With kind 2 the grid's person is compared with the meeting's teacher; with other kinds the
    // parents linked to the meeting are compared with both numbers.
    if (genreGrille == 2) return ressource != 0 && r.PointeurProfesseur == ressource;
    bool oui = false;
    TGardePosition gardeLiens(RRR::Unite());
    RRR::ParcourirResponsablesDeLaRencontre(n, [&] {
      const std::uint32_t p = RRR::Unite().Tampon()->Responsable;
      // The test against 0 matters because ressource2 may be 0 when a single parent is shown, and
      // an empty link would then match.
      oui = p != 0 && (p == ressource || p == ressource2);
      return oui;
    });
    return oui;
  };
  // Removal changes resume.Rencontres, so the loop runs on a copy.
  const std::vector<std::uint32_t> copie = resume.Rencontres;
  for (const std::uint32_t n : copie) {
    const TRencontre* lu = RRE::Unite().Vue().Si(n);
    if (!lu) continue;  // deleted: the summary's reading drops it
    // Copied by value, so the tests below do not depend on the pointer while montree walks the
    // links.
    const TRencontre r = *lu;
    bool retirer = false;
    if (AffichagePlanningRencontreActif)
      retirer = r.Etat == EnEchec || r.Etat == NonPlace;
    else if (AffichageGrilleRencontreActif)
      retirer = (resume.Rencontres.size() > 1 && r.Place >= RRE::PasDePlace) || !montree(n, r);
    else if (AffichageListeRencontreActif || AffichageDesideratasActif)
      retirer = (liste == GenreProfesseurs && !parmi(profs, r.PointeurProfesseur)) ||
                (liste == GenreEleves && !parmi(eleves, r.PointeurEleve));
    else
      retirer = !r.EstIndispensable;
    if (retirer) WinRbRct::RetirerRencontreDuResume(n, resume);
  }
}

// Lists the meetings the planning or the grid can show as placed, for the command that selects
// them all. Without a session the result is empty.
std::vector<std::uint32_t> RencontresPlaceesAffichees() {
  const std::uint32_t session = Session();
  std::vector<std::uint32_t> v;
  if (session == 0) return v;
  const auto placee = [](const TRencontre& r) {
    return r.Etat == Impose || r.Etat == ToujoursPose || r.Etat == Pose;
  };
  // The session is tested again here because the route through a parent's links is not limited to
  // one session.
  const auto ajouter = [&](std::uint32_t n) {
    const TRencontre* r = RRE::Unite().Vue().Si(n);
    if (r && r->PointeurSessionRencontre == session && placee(*r)) v.push_back(n);
  };
  TGardePosition garde(RRE::Unite());
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  if (AffichagePlanningRencontreActif || (liste != GenreProfesseurs && liste != GenreEleves)) {
    // The planning: the meetings of the class chosen, or the whole session.
    const std::uint32_t classe = ClasseRencontreCourante();
    RRE::ParcourirRencontresDeLaSession(session, [&] {
      if (classe == 0 || RRE::Unite().Tampon()->PointeurClasse == classe)
        ajouter(RRE::Unite().NumeroCourant());
      return false;
    });
  } else {
    // The grid: the first element chosen in the list beside it.
    const TypeInfosListe& infos = WinAffichage::InfosListe(liste);
    if (infos.Selection.Nombre == 0) return v;
    std::uint32_t element = infos.Selection.Valeur(1), g = 0;
    // An element that does not stand for a resource, as its conversion tells, has no grid and so
    // no meetings.
    if (infos.ElementVersRessource && !infos.ElementVersRessource(element, element, g)) return v;
    if (liste == GenreProfesseurs) {
      RRE::ParcourirRencontresDuProfesseurDansLaSession(session, element, [&] {
        ajouter(RRE::Unite().NumeroCourant());
        return false;
      });
    } else {
      // The parents the grid shows: those of the guardian tab, both when
      // addressed together.
      const TParentsDeLEleve p = ParentsDe(element);
      const std::uint8_t choix = WinResponsable::GenreResponsablesRencontre;
      TGardePosition gardeLiens(RRR::Unite());
      // The side not shown is replaced by 0 and then skipped: choice 1 leaves the first parent,
      // choice 2 the second, and any other value keeps both.
      for (const std::uint32_t parent : {choix == 2 ? 0u : p.Premier, choix == 1 ? 0u : p.Second})
        if (parent != 0)
          RRR::ParcourirRencontresDuResponsable(parent, [&] {
            ajouter(RRR::Unite().Tampon()->Rencontre);
            return false;
          });
      // A meeting linked to both parents has been found once through each of them.
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
    }
  }
  return v;
}

// Selects what the active view shows: the placed meetings for the grid and planning, the rows for
// the other views.
void SelectionnerToutesLesRencontres() {
  TResumeSelectionRencontres& resume = WinRbRct::ResumeSelectionRencontres();
  if (AffichageGrilleRencontreActif || AffichagePlanningRencontreActif) {
    // What the grid or the planning shows placed, the list beside it left
    // as it is.
    const std::vector<std::uint32_t> v = RencontresPlaceesAffichees();
    WinRbRct::ReinitialiserResume(resume, Session());
    WinRbRct::AjouterRencontresAuResume(v, resume);
    // The null summary limits this call to the extraction list; the teachers and students selected
    // beside the grid would otherwise change, and with them what the grid shows.
    PropagerSelectionRencontres(v, nullptr);
    return;
  }
  WinRbRct::ReinitialiserResume(resume, Session());
  std::vector<std::uint32_t> lignes;
  lignes.reserve(NombreLignesRencontres());
  // Read through LigneRencontre, so the meetings enter the summary in screen order.
  for (std::size_t i = 0; i < NombreLignesRencontres(); ++i) lignes.push_back(LigneRencontre(i).Rencontre);
  WinRbRct::AjouterRencontresAuResume(lignes, resume);
  SelectionnerProfesseursDesRencontres();
  SelectionnerElevesDesRencontres();
  // The meetings' own list is not covered by the two calls above and takes its selection straight
  // from the summary.
  if (WinAffichage::GenreListeCourante() == GenreRencontres)
    VersListe(resume.Rencontres, WinAffichage::InfosListe(GenreRencontres).Selection);
}

// Describes the first selected meeting only, as the student's name followed by each linked parent,
// in the form "student - parent - parent". An empty selection or a missing record gives an empty
// text.
std::string InfoFantomeRencontres() {
  const std::vector<std::uint32_t> v = RencontresSelectionnees();
  if (v.empty()) return {};
  const TRencontre* r = RRE::Unite().Vue().Si(v.front());
  if (!r) return {};
  std::string t;
  if (const TEleve* e = WinEleve::Unite().Vue().Si(r->PointeurEleve))
    t = e->Nom.str() + " " + e->Prenom.str();
  for (const std::uint32_t p : ParentsDeLaRencontre(v.front())) {
    t += " - ";
    t += NomResponsableRencontre(p);
  }
  return t;
}

// ---- Extraction ------------------------------------------------------------------

namespace {
// Applies an extraction mode to the meetings, with source as the chosen ones. The walk has no
// session test, so meetings outside the current session are considered too. Numbers are gathered
// first and switched at the end, so the walk is over before any record changes.
void Extraire(std::uint8_t mode, const std::vector<std::uint32_t>& source) {
  const std::set<std::uint32_t> choisis(source.begin(), source.end());
  std::vector<std::uint32_t> toutes;
  RRE::Unite().Parcourir(RRE::IndexSession, [&] {
    toutes.push_back(RRE::Unite().NumeroCourant());
    return false;
  });
  std::vector<std::uint32_t> aBasculer;
  for (const std::uint32_t n : toutes) {
    const TRencontre* r = RRE::Unite().Vue().Si(n);
    if (!r) continue;
    // The wanted state depends on the mode, on whether the meeting is chosen and on its present
    // state. Only differences are kept, which is why switching them over amounts to setting them:
    // a meeting already in the wanted state must not reach aBasculer.
    const bool voulu = WinAffichage::ExtraitSelonMode(mode, choisis.count(n) != 0, r->EstExtraite);
    // A meeting that need not be held is never extracted.
    if (voulu != r->EstExtraite && !(voulu && RRE::RencontreNonRequise(r->VoeuEleve, r->VoeuProfesseur)))
      aBasculer.push_back(n);
  }
  WinExtRencontre::BasculerExtraction(aBasculer);
}
}  // namespace

void ExtraireRencontres(std::uint8_t mode) {
  if (!RRE::Unite().Handle()) return;
  Extraire(mode, RencontresSelectionnees());
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

// Works on all the session's meetings of the selected teachers or students, whereas
// ExtraireRencontres takes the selected meetings themselves.
void ExtraireRencontresDesRessourcesSelectionnees(std::uint8_t mode) {
  if (!RRE::Unite().Handle()) return;
  Extraire(mode, RencontresDesRessourcesSelectionnees());
  WinAffichage::ActualiserAffichage(true, 1, 1, 1);
}

// ---- Cells -----------------------------------------------------------------------

std::uint32_t CouleurEtatRencontre(std::uint8_t etat) {
  // Failed and unplaced meetings are the two states that stand out; the others share the value 0.
  switch (etat) {
    case EnEchec:
      return 0x0000FF;
    case NonPlace:
      return 0xFF0000;
    default:
      return 0;
  }
}

// The place is a number of minutes, written as hours and two-digit minutes: 545 gives 9:05, the
// hours having no leading zero. A negative place, or one from PasDePlace upwards, reads as not
// placed.
std::string TexteDebutRencontre(std::int32_t place) {
  if (place >= RRE::PasDePlace || place < 0) return Traduire("WinAffRencontreNonPlacee");
  std::string t = std::to_string(place / 60);
  t += ':';
  const std::int32_t m = place % 60;
  if (m < 10) t += '0';
  t += std::to_string(m);
  return t;
}

std::string TexteDureeRencontre(std::int32_t duree) { return std::to_string(duree) + " mn"; }

std::string NomProfesseurRencontre(std::uint32_t professeur) {
  // Tested first so that a number without a record gives an empty cell.
  if (!WinProfesseur::Unite().Vue().Si(professeur)) return {};
  return WinProfesseur::LibelleProfesseur(professeur, 7);
}

std::string NomResponsableRencontre(std::uint32_t responsable) {
  const TResponsable* r = WinResponsable::Unite().Vue().Si(responsable);
  if (!r) return {};
  std::string civ = WinResponsable::CiviliteResponsable(responsable);
  // The space is added only after a title that exists, so a name without one does not start with a
  // blank.
  if (!civ.empty()) civ += ' ';
  return civ + r->Nom.str();
}

// Gives "A et B" in a cell and "A, B" in a tooltip. When the first place is empty, the second
// parent stands alone, and with neither the text is empty.
std::string TexteResponsablesLigne(const TLigneRencontre& ligne, bool pourBulle) {
  if (ligne.Responsable1 == 0) return NomResponsableRencontre(ligne.Responsable2);
  std::string t = NomResponsableRencontre(ligne.Responsable1);
  if (ligne.Responsable2 != 0) {
    // Piece by piece: GCC 12 sees an overlapping copy in " " + a temporary.
    if (pourBulle) {
      t += ", ";
    } else {
      t += ' ';
      t += Traduire("WinAffRencontreEt");
      t += ' ';
    }
    t += NomResponsableRencontre(ligne.Responsable2);
  }
  return t;
}

std::string LibelleMatiereRencontre(std::uint32_t matiere) {
  const TMatiere* m = WinMatiere::Unite().Vue().Si(matiere);
  return m ? m->Libelle.str() : std::string();
}

std::string NomClasseRencontre(std::uint32_t classe) {
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  return c ? c->Nom.str() : std::string();
}

// Gives the wish level a column stands for, with the same numbers that the sort passes to niveau.
// The value -1 marks a column that is not a wish column, so it must be tested before being used as
// a level.
int NiveauDeColonne(std::string_view nomColonne) {
  if (nomColonne == "ColVoeuFacultatif") return 0;
  if (nomColonne == "ColVoeuSouhaite") return 1;
  if (nomColonne == "ColVoeuIndispensable") return 2;
  if (nomColonne == "ColVoeuPasRencontre") return 3;
  return -1;
}

std::uint8_t VoeuDeLaVue(const TLigneRencontre& ligne) {
  return WinAffichage::GenreListeCourante() == GenreProfesseurs ? ligne.VoeuProfesseur
                                                                : ligne.VoeuEleve;
}

// The text depends on the column's name; a column not listed here has no tooltip.
std::string BulleRencontre(const TLigneRencontre& l, std::string_view c) {
  if (c == "ColVoeuProfesseur") return RRE::TexteVoeu(l.VoeuProfesseur);
  if (c == "ColVoeuEleve") return RRE::TexteVoeu(l.VoeuEleve);
  if (c == "ColNomProfesseur") return NomProfesseurRencontre(l.Professeur);
  if (c == "ColNomEleve") return l.NomEleve;
  if (c == "ColResponsable") return TexteResponsablesLigne(l, true);
  if (c == "ColMatiereRencontre") return LibelleMatiereRencontre(l.Matiere);
  if (c == "ColSalleRencontre") return l.NomSalle;
  if (c == "ColClasseEleve") return NomClasseRencontre(l.Classe);
  // The cell shows a single class, so the tooltip spells out the two wishes it was derived from.
  if (c == "ColPrioriteRencontre") {
    std::string t = Traduire("WinAffRencontreProfesseurs");
    t += " : ";
    t += RRE::TexteVoeu(l.VoeuProfesseur);
    t += ", ";
    t += Traduire("WinRbRctResponsable");
    t += " : ";
    t += RRE::TexteVoeu(l.VoeuEleve);
    return t;
  }
  return {};
}

std::uint32_t NombreRencontresIndispensables(std::uint32_t session) {
  std::uint32_t n = 0;
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    n += RRE::Unite().Tampon()->EstIndispensable ? 1 : 0;
    return false;
  });
  return n;
}

std::string NomSalleRencontreProfesseur(std::uint32_t professeur) {
  const std::uint32_t salle =
      WinRelationSessionRencontreProfSalle::SalleDuProfesseurDansSession(professeur, Session());
  const TSalle* s = WinSalle::Unite().Vue().Si(salle);
  // The default room means that none was assigned and gives an empty text, as in the rows.
  return s && salle != WinSalle::NumeroSalleParDefaut() ? s->Nom.str() : std::string();
}

// Percentage of the session taken up by the teacher's required meetings: four of 15 minutes in a
// session of 120 give 60 * 100 / 120 = 50. It can exceed 100 when the teacher has more meetings
// than time.
std::int32_t TauxRencontreProfesseur(std::uint32_t professeur) {
  const TSessionRencontre* s = RSR::Unite().Vue().Si(Session());
  // Without a session or a usable duration the largest int32 value is returned, which also avoids
  // dividing by zero. The cap below stops one short of it, so a real rate cannot be mistaken for
  // this marker.
  if (!s || s->Duree <= 0) return 2147483647;
  std::int64_t total = 0;
  RRE::ParcourirRencontresDuProfesseurDansLaSession(Session(), professeur, [&] {
    const TRencontre& r = *RRE::Unite().Tampon();
    // Meetings that need not be held take no time and are left out. The sum is kept on 64 bits
    // because it is multiplied by 100 before the division.
    if (r.EstIndispensable) total += r.Duree;
    return false;
  });
  return static_cast<std::int32_t>(std::min<std::int64_t>(total * 100 / s->Duree, 2147483646));
}

bool AffecterSalleRencontreProfesseur(std::uint32_t professeur, std::uint32_t salle) {
  // The session is checked first, so nothing is assigned when none is current.
  return RSR::Unite().Vue().Si(Session()) &&
         WinRelationSessionRencontreProfSalle::AffecterSalleAuProfesseur(professeur, Session(),
                                                                         salle);
}

// ---- Commands --------------------------------------------------------------------

bool GestionRencontresPossible() {
  // The checks run in order, students, parents, then courses, and stop at the first one missing,
  // so the user gets one message at a time. Each message is displayed whatever the confirmation
  // setting.
  const std::string titre = Traduire("WinAffRencontreGestionImpossible");
  if (WinPreference::InfosBaseCourante().GererEleves == 0 ||
      WinEleve::Unite().Vue().Nombre() == 0) {
    Informer(Traduire("WinAffRencontreCreerElevesPourGerer") + "\n" +
                 Traduire("WinAffRencontreImporterOuActiverEleves"),
             titre);
    return false;
  }
  if (WinResponsable::Unite().Vue().Nombre() == 0) {
    Informer(Traduire("WinAffRencontreCreerResponsablesPourGerer") + "\n" +
                 Traduire("WinAffRencontreAccesResponsables"),
             titre);
    return false;
  }
  if (WinCours::NombreCoursSimplesEtPeres() == 0) {
    Informer(Traduire("WinAffRencontreCreerCoursPourGerer"), titre);
    return false;
  }
  return true;
}

// Makes sure the student meets the teacher and adds the meetings to creees, without duplicates.
// Separated parents get one meeting each; otherwise a single meeting is linked to all the parents
// retained. In that second case an existing meeting is completed and reported too, so creees may
// hold meetings that were already there.
void CreerRencontresEleveProfesseur(std::uint32_t eleve, std::uint32_t professeur,
                                    std::vector<std::uint32_t>& creees) {
  const TParentsDeLEleve p = ParentsDe(eleve);
  if (!p.Existe) return;
  const bool vueProfesseurs = WinAffichage::GenreListeCourante() == GenreProfesseurs;
  std::vector<std::uint32_t> parents;
  // From the teachers' list both parents are taken. Elsewhere the choice narrows them: 2 leaves
  // out the first, 1 leaves out the second, and 3 keeps both.
  if (p.Premier != 0 && (vueProfesseurs || ChoixResponsablesRencontre != 2))
    parents.push_back(p.Premier);
  // The same person recorded as both parents must not be linked, or given a meeting, twice.
  if (p.Second != 0 && p.Second != p.Premier && (vueProfesseurs || ChoixResponsablesRencontre != 1))
    parents.push_back(p.Second);
  std::sort(parents.begin(), parents.end());
  const std::uint32_t session = Session();
  auto ajouter = [&](std::uint32_t n) {
    if (std::find(creees.begin(), creees.end(), n) == creees.end()) creees.push_back(n);
  };
  TGardePosition garde(RRE::Unite());
  if (p.Separes) {
    for (const std::uint32_t parent : parents) {
      bool existe = false;
      // Looks for a meeting of this student with this teacher that is already linked to this
      // parent. One linked to the other parent does not count, which is what allows two meetings
      // for the same student and teacher.
      RRE::ParcourirRencontresDeLEleveDansLaSession(session, eleve, [&] {
        const TRencontre& r = *RRE::Unite().Tampon();
        if (r.PointeurProfesseur != professeur) return false;
        const std::vector<std::uint32_t> lies = ParentsDeLaRencontre(RRE::Unite().NumeroCourant());
        existe = std::find(lies.begin(), lies.end(), parent) != lies.end();
        return existe;
      });
      // The order of the test matters: the creation is attempted only when nothing was found. A
      // failed creation moves on to the next parent.
      if (existe || !RRE::CreerRencontre(session, eleve, professeur)) continue;
      // A successful creation leaves the new meeting as the current record, so its number has to
      // be read before anything moves it.
      const std::uint32_t n = RRE::Unite().NumeroCourant();
      // The mark protects the meeting from MettreAJourRencontresSession, which deletes unmarked
      // meetings whose teacher no longer teaches the student.
      RRE::ModifierCreationManuelleRencontreCourante(true);
      RRR::CreerRelationRencontreResponsable(n, parent);
      ajouter(n);
    }
    return;
  }
  // An existing meeting is reused, and creation is tried only when the search fails. Either way
  // the current record is the meeting wanted from here on.
  if (!RRE::AllerALaRencontre(session, eleve, professeur) &&
      !RRE::CreerRencontre(session, eleve, professeur))
    return;
  const std::uint32_t n = RRE::Unite().NumeroCourant();
  if (!RRE::Unite().Tampon()->CreationManuelle)
    RRE::ModifierCreationManuelleRencontreCourante(true);
  // Only the missing links are added, so running the command again does not link a parent twice.
  const std::vector<std::uint32_t> lies = ParentsDeLaRencontre(n);
  for (const std::uint32_t parent : parents)
    if (std::find(lies.begin(), lies.end(), parent) == lies.end())
      RRR::CreerRelationRencontreResponsable(n, parent);
  ajouter(n);
}

// Offers each teacher whom at least one of the selected students does not yet meet, in the order
// of the name index. With two students selected, a teacher who meets just one of them is still
// offered.
std::vector<std::uint32_t> ProfesseursARencontrer() {
  const std::vector<std::uint32_t> eleves = Selectionnes(GenreEleves);
  std::vector<std::uint32_t> offerts;
  if (eleves.empty() || !WinProfesseur::Unite().Handle()) return offerts;
  // Both tables are guarded, as the walk moves the teachers' current record and the search inside
  // it moves the meetings'.
  TGardePosition gardeProfesseurs(WinProfesseur::Unite());
  TGardePosition garde(RRE::Unite());
  WinProfesseur::Unite().Parcourir(WinProfesseur::IndexNoms, [&] {
    const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
    // The two special teacher records are not people one can meet.
    if (p == WinProfesseur::NumeroProfesseurParDefaut() ||
        p == WinProfesseur::NumeroProfesseurNonDesigne())
      return false;
    for (const std::uint32_t e : eleves)
      if (!RRE::AllerALaRencontre(Session(), e, p)) {
        offerts.push_back(p);
        // One missing meeting is enough, and leaving here keeps the teacher from being offered
        // twice.
        break;
      }
    return false;
  });
  return offerts;
}

// The dialogs depend on the list on screen: from the teachers' list the user picks students, from
// another list teachers and, where needed, the parents concerned. The meetings obtained then
// become the selection.
void CreerNouvellesRencontres() {
  if (RSR::Unite().Vue().Si(Session()) == nullptr) return;
  std::vector<std::uint32_t> creees;
  if (WinAffichage::GenreListeCourante() == GenreProfesseurs) {
    std::vector<std::uint32_t> eleves;
    if (!Services.ChoisirEleves || !Services.ChoisirEleves(eleves)) return;
    for (const std::uint32_t e : eleves)
      for (const std::uint32_t p : Selectionnes(GenreProfesseurs))
        CreerRencontresEleveProfesseur(e, p, creees);
  } else {
    const std::vector<std::uint32_t> eleves = Selectionnes(GenreEleves);
    const std::vector<std::uint32_t> offerts = ProfesseursARencontrer();
    if (offerts.empty()) {
      // Said whatever the confirmations: otherwise the command seems to do nothing.
      Informer(Traduire("WinAffRencontreLesResponsablesRencontrent"),
               Traduire("WinAffRencontreCreationImpossible"));
      return;
    }
    std::vector<std::uint32_t> profs;
    if (!Services.ChoisirProfesseurs || !Services.ChoisirProfesseurs(offerts, profs)) return;
    // CreerRencontresEleveProfesseur reads the parents' choice from this shared variable, so the
    // dialog's answer is put there for the loop and the former value restored afterwards.
    const int avant = ChoixResponsablesRencontre;
    // The question makes sense for one student only, whose parents are separated; for several
    // students the present choice applies to all.
    if (eleves.size() == 1 && ParentsDe(eleves.front()).Separes) {
      int choix = avant;
      if (!Services.ChoisirResponsables || !Services.ChoisirResponsables(eleves.front(), choix)) {
        // Giving up at this stage empties the selection, unlike giving up in the teachers' dialog,
        // which leaves it as it was.
        PropagerSelectionRencontres({}, &WinRbRct::ResumeSelectionRencontres());
        return;
      }
      ChoixResponsablesRencontre = choix;
    }
    for (const std::uint32_t p : profs)
      for (const std::uint32_t e : eleves) CreerRencontresEleveProfesseur(e, p, creees);
    ChoixResponsablesRencontre = avant;
  }
  PropagerSelectionRencontres(creees, &WinRbRct::ResumeSelectionRencontres());
  WinAffichage::ActualiserAffichage(false, 1, 0, 1);
}

// A single meeting is changed without a question; the confirmation is for several at once.
void ModifierMatiereRencontres() {
  const std::vector<std::uint32_t> v = RencontresSelectionnees();
  if (v.empty() || !Services.ChoisirMatiere) return;
  const std::uint32_t matiere = Services.ChoisirMatiere();
  // The value 0 means that no subject was chosen. The record is checked as well, before the user
  // is asked to confirm.
  if (matiere == 0 || !WinMatiere::Unite().Vue().Si(matiere)) return;
  if (v.size() > 1 && !Confirmer(Traduire("WinAffRencontreConfirmerModifMatiere"))) return;
  TListeTemporaire l(v);
  RRE::ModifierPointeurMatiereRencontres(l.L, matiere);
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

// Unlike ModifierMatiereRencontres this asks even for its one meeting, and it works on the meeting
// given, not on the selection. Once a subject is chosen the display is refreshed, even after a
// refusal, so that the edited cell shows the stored value.
void EditerMatiereRencontre(std::uint32_t rencontre) {
  if (!Services.ChoisirMatiere) return;
  const std::uint32_t matiere = Services.ChoisirMatiere();
  if (matiere == 0) return;
  if (Confirmer(Traduire("WinAffRencontreConfirmerModifMatiere")) &&
      WinMatiere::Unite().Vue().Si(matiere)) {
    TGardePosition garde(RRE::Unite());
    if (RRE::AllerALaRencontre(rencontre)) RRE::ModifierPointeurMatiereRencontreCourante(matiere);
  }
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

std::size_t RemplacerMatiereDuResume(TResumeSelectionRencontres& resume, std::uint32_t ancienne,
                                     std::uint32_t nouvelle) {
  if (nouvelle == ancienne || nouvelle == 0 || !WinMatiere::Unite().Vue().Si(nouvelle)) return 0;
  // The meetings to change are gathered first because the loop below takes them out of the summary
  // and puts them back.
  std::vector<std::uint32_t> v;
  for (const std::uint32_t n : resume.Rencontres)
    if (RRE::Unite().Vue().Si(n) && RRE::Unite().Vue()[n].PointeurMatiere == ancienne) v.push_back(n);
  TGardePosition garde(RRE::Unite());
  std::size_t changees = 0;
  for (const std::uint32_t n : v) {
    // Taken out before the change and put back after it, so that the summary takes the meeting in
    // again with its new subject. It goes back even when the change fails, so the selection loses
    // nothing.
    WinRbRct::RetirerRencontreDuResume(n, resume);
    if (RRE::AllerALaRencontre(n) && RRE::ModifierPointeurMatiereRencontreCourante(nouvelle))
      ++changees;
    WinRbRct::AjouterRencontreAuResume(n, resume);
  }
  return changees;
}

// Returns true only when a new duration was stored. Both limits are allowed values, and going
// beyond them is reported before the meeting is even looked up.
bool EditerDureeRencontre(std::uint32_t rencontre, std::int32_t duree) {
  const std::string titre = Traduire("WinAffRencontreModifImpossible");
  if (duree < RRE::DureeMinimale || duree > RRE::DureeMaximale) {
    Informer(Traduire("WinAffRencontreDureeHorsLimite"), titre);
    return false;
  }
  TGardePosition garde(RRE::Unite());
  if (!RRE::AllerALaRencontre(rencontre)) return false;
  const TRencontre r = *RRE::Unite().Tampon();
  // An unchanged duration is not an error and gives no message. Below, a meeting that is not
  // placed skips the checks on its place, and a shortened one needs no free minutes after it, only
  // a place that suits the new duration.
  if (r.Duree == duree) return false;
  // A placed meeting grows only into the minutes free after it.
  if (RRE::EstPlacee(r.Etat) &&
      (!RRE::PlaceCorrecte(r.Place, duree) ||
       (duree > r.Duree && duree > RRE::DureeMaximaleRencontreCourante(1, true)))) {
    Informer(Traduire("WinAffRencontreDureeNonModifable"), titre);
    return false;
  }
  return RRE::ModifierDureeRencontreCourante(duree);
}

void ModifierDureeRencontres() {
  const std::vector<std::uint32_t> v = RencontresSelectionnees();
  if (v.empty() || !Services.SaisirDuree) return;
  // The dialog opens on the duration of the first selected meeting, even when the others differ.
  std::int32_t duree = RRE::Unite().Vue()[v.front()].Duree;
  if (!Services.SaisirDuree(duree)) return;
  if (v.size() > 1 && !Confirmer(Traduire("WinAffRencontreConfirmerModifDuree"))) {
    Informer(Traduire("WinAffRencontreAucuneModif"));
    return;
  }
  TListeTemporaire l(v);
  RRE::ModifierDureeRencontres(l.L, duree);
  // The call leaves in the list the meetings it could not change, so the difference is the number
  // changed: five selected and two left over make three, reported as 3 out of 5.
  const std::size_t changees = v.size() - l.L.Nombre;
  if (changees == 0) {
    Informer(Traduire("WinAffRencontreAucuneModif"));
    return;
  }
  // Applies the same selection again, so that the summary is rebuilt from the meetings with their
  // new durations.
  PropagerSelectionRencontres(RencontresSelectionnees(), &WinRbRct::ResumeSelectionRencontres());
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  // A complete success needs no message; the count is shown only when part of several meetings was
  // left unchanged.
  if (changees < v.size() && v.size() > 1)
    Informer(Format(Traduire("WinAffRencontreXModifSurY"), static_cast<int>(changees),
                    static_cast<int>(v.size())));
}

// Changes one side's wish, the teacher's or the parents'. It returns true only for a real change,
// since a meeting already at that level gives false, and SaisieRapideVoeu counts on this.
bool ModifierVoeuRencontre(std::uint32_t rencontre, bool professeur, std::uint8_t niveau) {
  if (niveau > PasDeRencontre) return false;
  TGardePosition garde(RRE::Unite());
  if (!RRE::AllerALaRencontre(rencontre)) return false;
  const TRencontre& r = *RRE::Unite().Tampon();
  if ((professeur ? r.VoeuProfesseur : r.VoeuEleve) == niveau) return false;
  return professeur ? RRE::ModifierVoeuProfesseurRencontreCourante(niveau)
                    : RRE::ModifierVoeuEleveRencontreCourante(niveau);
}

// Sets one wish level on many rows at once and returns how many really changed. A result of 0 can
// mean a refusal as well as rows already at that level.
std::uint32_t SaisieRapideVoeu(std::uint8_t niveau, const std::vector<std::uint32_t>& selection) {
  if (niveau > PasDeRencontre) return 0;
  // Both tables are indexed by level, 0 to 3, so their order must follow that of the wishes. The
  // test above keeps the index inside them.
  static const char* const AvecSelection[] = {
      "FicAffdesideratasRencontreVoulezVousRendreFacultatif",
      "FicAffdesideratasRencontreVoulezVousRendreSouahitées",
      "FicAffdesideratasRencontreVoulezVousRendreIndispensables",
      "FicAffdesideratasRencontreVoulezVous"};
  static const char* const SansSelection[] = {
      "FicAffdesideratasRencontreVoulezVousRendreFacToutesLesRencontres",
      "FicAffdesideratasRencontreVoulezVousRendreSouhaitéesToutesLesRencontres",
      "FicAffdesideratasRencontreVoulezVousRendreIndispensablesToutesLesRencontres",
      "FicAffdesideratasRencontreVoulezVousRendreQuAucuneDesRencontresDeLaListe"};
  std::vector<std::uint32_t> cibles;
  if (!selection.empty()) {
    // Oui: the selected rows; Non: every row.
    const std::string q = Traduire(AvecSelection[niveau]);
    const std::int32_t r = VclDialogue::AfficherMessage(
        true, q, "", gmConfirmation,
        BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo) | (1u << mdbCancel)));
    if (r == mrYes)
      cibles = selection;
    else if (r == mrNo)
      cibles = RencontresDeLaListe();
    else
      return 0;
  } else {
    // With no selection there is only one possible target, so a plain confirmation replaces the
    // three-way question.
    if (!Confirmer(Traduire(SansSelection[niveau]))) return 0;
    cibles = RencontresDeLaListe();
  }
  // The list on screen decides which side's wish is written, the same one the wish columns show.
  const bool professeur = WinAffichage::GenreListeCourante() == GenreProfesseurs;
  std::uint32_t faites = 0;
  auto appliquer = [&] {
    for (const std::uint32_t n : cibles)
      faites += ModifierVoeuRencontre(n, professeur, niveau) ? 1 : 0;
  };
  // Levels 0 and 3 may unplace meetings: the long way, under a wait window.
  if (niveau == Facultative || niveau == PasDeRencontre)
    Patience::ExecuterEnPatientant(Traduire("FicAffdesideratasrencontreTraitementEnCours"),
                                   appliquer);
  else
    appliquer();
  return faites;
}

void ModifierPrioriteRencontres() {
  const std::vector<std::uint32_t> v = RencontresSelectionnees();
  if (v.empty() || !Services.ChoisirPriorite) return;
  TVoeuxPriorite voeux;
  voeux.Initialiser(v);
  if (!Services.ChoisirPriorite(voeux)) return;
  for (const std::uint32_t n : v) {
    // A side is written only when the dialog leaves it with exactly one wish. Mixed wishes left as
    // they were keep each meeting's own value, which allows changing one side without flattening
    // the other.
    if (!voeux.VoeuxResponsableMultiples() && voeux.VoeuxResponsable != 0)
      ModifierVoeuRencontre(n, false, voeux.VoeuResponsableChoisi());
    if (!voeux.VoeuxProfesseurMultiples() && voeux.VoeuxProfesseur != 0)
      ModifierVoeuRencontre(n, true, voeux.VoeuProfesseurChoisi());
  }
  WinAffichage::ActualiserAffichage(true, 1, 1, 1);
}

namespace {

// Counts both Impose and ToujoursPose as locked, which are the placed states that the unplacing
// command leaves alone.
std::uint32_t NombreRencontresVerrouillees(const std::vector<std::uint32_t>& v) {
  std::uint32_t n = 0;
  for (const std::uint32_t r : v)
    if (const TRencontre* x = RRE::Unite().Vue().Si(r))
      n += (x->Etat == Impose || x->Etat == ToujoursPose) ? 1 : 0;
  return n;
}

// Each bit of etats stands for the state of that number: the mask 5 (binary 101) keeps the states
// 0 and 2. The input order is preserved and deleted meetings drop out.
std::vector<std::uint32_t> FiltrerRencontresParEtat(std::uint8_t etats,
                                                    const std::vector<std::uint32_t>& v) {
  std::vector<std::uint32_t> f;
  for (const std::uint32_t r : v)
    if (const TRencontre* x = RRE::Unite().Vue().Si(r))
      if (x->Etat < 8 && ((etats >> x->Etat) & 1u)) f.push_back(r);
  return f;
}

// Moves to nouvelEtat those meetings whose state is in the mask. When none qualifies the user is
// told so, rather than being asked to confirm a command without effect.
void ModifierEtatListeRencontres(const std::vector<std::uint32_t>& v, std::uint8_t etats,
                                 std::uint8_t nouvelEtat, const std::string& question) {
  const std::vector<std::uint32_t> f = FiltrerRencontresParEtat(etats, v);
  if (f.empty()) {
    Informer(Traduire("WinAffRencontreAucuneRencontreTraitee"));
    return;
  }
  if (!Confirmer(question)) return;
  Patience::ExecuterEnPatientant(Traduire("WinAffRencontreTraitementEnCours"), [&] {
    TListeTemporaire l(f);
    RRE::ModifierEtatRencontres(l.L, nouvelEtat);
  });
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

}  // namespace

// portee chooses the meetings: 1 the selected ones, 2 the rows of the list, 3 all those of the
// selected teachers or students. action says what to do: 1 locks, 2 unlocks, 3 unplaces. Another
// value of either changes nothing.
void ModifierEtatRencontres(int portee, int action) {
  std::vector<std::uint32_t> v;
  std::string texte1, texte2;
  // Two endings for the questions: texte1 follows "Confirmez-vous le ...", texte2 follows "... des
  // autres". For a single meeting texte2 can stay empty, because that wording needs a locked
  // meeting and an unlocked one, hence at least two.
  auto textes = [&](bool un, const char* a, const char* b, const char* c) {
    texte1 = Traduire(un ? a : b);
    texte2 = un ? std::string() : Traduire(c);
  };
  if (portee == 1) {
    v = RencontresSelectionnees();
    textes(v.size() == 1, "WinAffRencontreDeLaRencontreSelectionnee",
           "WinAffRencontreDesRencontresSelectionnees", "WinAffRencontreRencontresSelectionnees");
  } else if (portee == 2) {
    v = RencontresDeLaListe();
    textes(v.size() == 1, "WinAffRencontreDeLaRencontreExtraite",
           "WinAffRencontreDesRencontresExtraites", "WinAffRencontreRencontresExtraites");
  } else if (portee == 3) {
    v = RencontresDesRessourcesSelectionnees();
    const bool profs = WinAffichage::GenreListeCourante() == GenreProfesseurs;
    // The wording depends on the number of teachers or students, not of meetings. One teacher may
    // have several meetings, some of them locked, so texte2 is needed here even in the singular.
    const bool un = Selectionnes(profs ? GenreProfesseurs : GenreEleves).size() == 1;
    if (profs) {
      texte1 = Traduire(un ? "WinAffRencontreDesRencontresDuProfesseurSelectionne"
                           : "WinAffRencontreDesRencontresDesProfesseursSelectionnes");
      texte2 = Traduire(un ? "WinAffRencontreRencontresDuProfesseurSelectionne"
                           : "WinAffRencontreRencontresDesProfesseursSelectionnes");
    } else {
      texte1 = Traduire(un ? "WinAffRencontreDesRencontresDeLEleveSelectionne"
                           : "WinAffRencontreDesRencontresDesElevesSelectionnes");
      texte2 = Traduire(un ? "WinAffRencontreRencontresDeLEleveSelectionne"
                           : "WinAffRencontreRencontresDesElevesSelectionnes");
    }
  }
  if (v.empty()) return;
  if (action == 1) {
    // Locking applies to placed meetings that are not yet Impose, so failed and unplaced ones are
    // passed over.
    ModifierEtatListeRencontres(v, (1u << ToujoursPose) | (1u << Pose), Impose,
                                Traduire("WinAffRencontreConfimerVerrouillage") + " " + texte1);
    return;
  }
  if (action == 2) {
    // Unlocking returns to Pose whatever the state was before locking; a former ToujoursPose is
    // not restored.
    ModifierEtatListeRencontres(v, 1u << Impose, Pose,
                                Traduire("WinAffRencontreConfimerDeverrouillage") + " " + texte1);
    return;
  }
  if (action != 3) return;
  const std::uint32_t verrouillees = NombreRencontresVerrouillees(v);
  const std::string cle = "WinAffRencontreRencontresVerrouilleesNePeuventPasEtreDepositionnes";
  // With every meeting locked there is nothing to ask, so the user just gets the explanation.
  if (verrouillees == v.size()) {
    Informer(Traduire(cle) + ".");
    return;
  }
  bool accepte;
  // When part of the meetings is locked the question is put whatever the user's setting, with the
  // proportion: two locked out of five reads "( 2 / 5 )".
  if (verrouillees > 0) {
    std::string q = Traduire(cle);
    q += " ( ";
    q += std::to_string(verrouillees);
    q += " / ";
    q += std::to_string(v.size());
    q += " ).\n";
    q += Traduire("WinAffRencontreConfirmezLeDepositionnementDesAutres");
    q += " ";
    q += texte2;
    accepte = Confirmer(q, true);
  } else {
    accepte = Confirmer(Traduire("WinAffRencontreConfimerDepositionnement") + " " + texte1);
  }
  if (!accepte) return;
  std::uint32_t faites = 0;
  Patience::ExecuterEnPatientant(Traduire("WinAffRencontreTraitementEnCours"), [&] {
    TGardePosition garde(RRE::Unite());
    for (const std::uint32_t n : v) {
      if (!RRE::AllerALaRencontre(n)) continue;
      const std::uint8_t e = RRE::Unite().Tampon()->Etat;
      // Only failed and plainly placed meetings are handled. Locked ones are skipped as the
      // question announced, and those already unplaced have nothing to undo.
      if (e != EnEchec && e != Pose) continue;
      // Works on the current meeting, hence the positioning at the start of each turn. Only the
      // placements that succeed are counted, and the count decides between a refresh and the
      // message that nothing was done.
      if (WinCalculRencontres::PlacerRencontreCourante(NonPlace, RRE::PasDePlace, true, nullptr))
        ++faites;
    }
  });
  if (faites > 0)
    WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  else
    Informer(Traduire("WinAffRencontreAucuneRencontreTraitee"));
}

void SupprimerRencontresSelectionnees() {
  // Impose is the state missing from the mask: those meetings cannot be deleted, while
  // ToujoursPose can be here, although unplacing treats it as locked.
  const std::vector<std::uint32_t> v = FiltrerRencontresParEtat(
      (1u << EnEchec) | (1u << ToujoursPose) | (1u << Pose) | (1u << NonPlace),
      RencontresSelectionnees());
  // An empty selection ends silently, whereas a selection made only of locked meetings gets an
  // explanation.
  if (RencontresSelectionnees().empty()) return;
  if (v.empty()) {
    Informer(Traduire("WinAffRencontreAucuneRencontreTraitee") + " " +
             Traduire("WinAffRencontreImpossibleCarVerrouillees"));
    return;
  }
  if (!Confirmer(Traduire(v.size() == 1 ? "WinAffRencontreConfirmerSuppressionLaRencontre"
                                        : "WinAffRencontreConfirmerSuppressionLesRencontres"),
                 true))
    return;
  TResumeSelectionRencontres& resume = WinRbRct::ResumeSelectionRencontres();
  // The meetings leave the summary while their records still exist. Those the deletion refuses
  // come back to it below.
  for (const std::uint32_t n : v) WinRbRct::RetirerRencontreDuResume(n, resume);
  TListeTemporaire l(v);
  const bool fait = RRE::SupprimerRencontres(l.L);
  // Those not deleted stay selected.
  std::vector<std::uint32_t> restees;
  for (std::uint32_t i = 1; i <= l.L.Nombre; ++i) restees.push_back(l.L.Valeur(i));
  WinRbRct::AjouterRencontresAuResume(restees, resume);
  // The summary has already been put right at this point, so a deletion that did nothing needs no
  // refresh.
  if (!fait) return;
  const bool rencontres = WinAffichage::GenreListeCourante() == GenreRencontres;
  WinAffichage::ActualiserAffichage(rencontres, rencontres ? 1 : 0, rencontres ? 1 : 0,
                                    rencontres ? 0 : 1);
}

// Brings the session's meetings back in line with the teaching: first it deletes those whose
// teacher no longer teaches the student, then it has each class of the session updated. Meetings
// made by hand and locked ones are kept.
void MettreAJourRencontresSession() {
  const std::uint32_t session = Session();
  if (!RSR::Unite().Vue().Si(session)) return;
  // The students with meetings in the session, in record order.
  std::map<std::uint32_t, std::vector<std::uint32_t>> parEleve;
  // The numbers are gathered before anything is deleted, so the walk does not run over a table
  // that is losing records.
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    parEleve[RRE::Unite().Tampon()->PointeurEleve].push_back(RRE::Unite().NumeroCourant());
    return false;
  });
  std::uint32_t gardees = 0;
  for (const auto& [eleve, rencontres] : parEleve) {
    // The classes come from the meetings themselves. The teachers of all of them are put together,
    // so a meeting is kept if its teacher has the student in any one of these classes.
    std::set<std::uint32_t> classes;
    for (const std::uint32_t n : rencontres)
      if (const TRencontre* r = RRE::Unite().Vue().Si(n)) classes.insert(r->PointeurClasse);
    std::set<std::uint32_t> profs;
    for (const std::uint32_t c : classes)
      for (const std::uint32_t p : WinGenerationRencontre::ProfesseursDeLEleve(eleve, c, session))
        profs.insert(p);
    for (const std::uint32_t n : rencontres) {
      const TRencontre* r = RRE::Unite().Vue().Si(n);
      // A meeting made by hand is kept whoever teaches the student, and without being counted in
      // the final message, which concerns the locked ones.
      if (!r || r->CreationManuelle || profs.count(r->PointeurProfesseur)) continue;
      // A locked meeting is the user's choice: the deletion command refuses
      // it too, so it stays and is counted.
      if (r->Etat == Impose) {
        ++gardees;
        continue;
      }
      RRE::SupprimerRencontre(n, false);
    }
  }
  // Runs after the deletions, so the update of each class starts from meetings that have already
  // been sorted out.
  RCS::ParcourirClassesDeLaSessionRencontre(session, [&] {
    WinGenerationRencontre::MettreAJourRencontresDeLaClasseDansLaSession(
        WinClasse::Unite().NumeroCourant(), session);
    return false;
  });
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  if (gardees > 0)
    Informer(Format(Traduire("WinAffRencontreVerrouilleesConservees"), static_cast<int>(gardees)));
}

// Registers the texts and the dialogs' hooks, then puts the module's shared state back to its
// starting values, so running it again also drops the rows and the class filter.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // The commands test each of these hooks before calling it, so one that is not filled in makes
  // its command give up instead of crashing. A new entry in TServices needs its line here and the
  // same test where it is used.
  Crochets::Declarer("WinAffRencontre::Services", "zem_features_meetings", Services,
                     {ZEM_CROCHET(TServices, ChoisirMatiere, "FicChoixRessourcesRencontre"),
                      ZEM_CROCHET(TServices, ChoisirProfesseurs, "FicChoixRessourcesRencontre"),
                      ZEM_CROCHET(TServices, ChoisirEleves, "FicChoixRessourcesRencontre"),
                      ZEM_CROCHET(TServices, SaisirDuree, "FicChoixRessourcesRencontre"),
                      ZEM_CROCHET(TServices, ChoisirPriorite, "FicSelecPrioriteRencontre"),
                      ZEM_CROCHET(TServices, ChoisirResponsables, "FicChoixRessourcesRencontre")});
  ClasseRencontreCourante() = 0;
  // The value 3 stands for both parents, so until the user chooses otherwise neither side is left
  // out.
  ChoixResponsablesRencontre = 3;
  ListeDansOngletsResponsables = false;
  liste_.reset();
}

}  // namespace WinAffRencontre
}  // namespace zem
