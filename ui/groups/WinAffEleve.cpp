/*
 * Switches the management of students on and off and keeps classes, parts, groups and courses
 * consistent while doing so. Switching on looks for unlinked parts of a class that share students,
 * lets the user take students out or link the parts, then applies the choice through the
 * consistency functions further down. These functions note the courses and groups they touch in
 * the record GestionEleve points to, from which the final report and the extraction are made. Most
 * walks first collect record numbers and act afterwards, because the tables work through a current
 * record that the called functions move. Windows are reached through the Services hooks, with a
 * plain message or a default action when a hook is empty.
 */
#include "ui/groups/WinAffEleve.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "exchange/text/WinImpor.h"
#include "model/UniteTable.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/lists/WinTri.h"
#include "model/relations/WinRelationCours.h"

namespace zem {

namespace {

// Kinds of resource as the relation tables expect them. They differ from the kinds of a row in
// ListeGroupes, where a group is 0, a class 1 and a part 2, so the two must not be mixed.
constexpr std::uint8_t GenreGroupe = 1, GenreClasse = 2, GenrePartie = 3;

namespace RE = WinRelationRessourceEleve;
namespace L = WinRelationPartiesDeClasse;
namespace A = WinAffRelationRessourceEleve;

// Keys and default texts, usable once Initialiser has registered them. The entries with %d go
// through Format with one 32-bit integer, and the one ending in "élèves de" is completed by
// ActiverGestionEleves, so its open end is needed.
const Traduction::TTexte TextesGestionEleves[] = {
    {"WinConseilSupprimerDelegues",
     "Des élèves et des parents d'élèves sont inscrits aux conseils de classe."},
    {"WinConseilConfirmerSupprimerDelegues",
     "La gestion des élèves les retire des conseils de classe. Continuer ?"},
    {"WinEleveConfirmerRemplacementEffectifSaisi",
     "Remplacer les effectifs saisis des classes, des groupes et des parties par ceux des "
     "élèves de"},
    {"WinEleveConfirmerSuppressionEffectifSaisi",
     "Remplacer les effectifs saisis des classes, des groupes et des parties par le nombre "
     "de leurs élèves ?"},
    {"WinAffEleveExtraireDonneesSurGestionEleve", "Extraire ces cours et ces groupes"},
    {"WinAffEleveCoherenceGestionEleve",
     "Les parties qui partagent des élèves ont été rendues cohérentes :"},
    {"WinAffEleveAucunCoursDepositionne", "aucun cours n'a été retiré de la grille ;"},
    {"WinAffEleveUnCoursDepositionne", "1 cours a été retiré de la grille ;"},
    {"WinAffEleveNbCoursDepositionnes", "%d cours ont été retirés de la grille ;"},
    {"WinAffEleveAucunCoursModifie", "aucun cours n'a été modifié ;"},
    {"WinAffEleveUnCoursModifie", "1 cours a été modifié ;"},
    {"WinAffEleveNbCoursModifies", "%d cours ont été modifiés ;"},
    {"WinAffEleveAucunGroupeModifie", "aucun groupe n'a été modifié."},
    {"WinAffEleveUnGroupeModifie", "1 groupe a été modifié."},
    {"WinAffEleveNbGroupesModifies", "%d groupes ont été modifiés."},
    {"WinEleveAbandonDefinitif", "Abandonner la gestion des élèves ?"},
    {"WinEleveSupprimerEleves", "Supprimer tous les élèves de la base"},
    {"WinEleveConfirmersuppressionTousEleves",
     "Tous les élèves et leurs affectations seront supprimés. Confirmez-vous ?"},
    {"WinEleveSupprimerDelegues", "Cet élève est délégué : il sera retiré du conseil de classe."},
    {"WinEleveSupprimerEleveDeSaClasse", "Retirer l'élève de sa classe ?"},
    {"WinEleveSupprimerEleveDeLaPartie", "Retirer l'élève de la partie ?"},
    {"WinEleveVoulezVousSupprimerSelec", "Voulez-vous supprimer les élèves sélectionnés ?"},
};

// Read from the current base at each call, not cached, so a change of the setting shows at once.
// Callers test it against 0 to decide whether a deletion cascades.
std::uint8_t GererEleves() { return WinPreference::InfosBaseCourante().GererEleves; }

// The parts of a class in the order of its walk.
std::vector<std::uint32_t> PartiesDeLaClasse(std::uint32_t classe) {
  // The numbers are copied out so that callers can compare parts two by two without nesting walks
  // on the same table. The callback answers false because the walk must go on to the last part.
  std::vector<std::uint32_t> parties;
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
    return false;
  });
  return parties;
}

// The record is zeroed first, so a field that CopierArticle does not write reads as 0 and not as
// leftover memory.
TPartieDeClasse Partie(std::uint32_t numero) {
  TPartieDeClasse p{};
  WinPartieDeClasse::Unite().CopierArticle(numero, &p);
  return p;
}

// The non-default classes in name order.
std::vector<std::uint32_t> ClassesParNom() {
  std::vector<std::uint32_t> classes;
  const std::uint32_t defaut = WinClasse::NumeroClasseParDefaut();
  WinClasse::ParcourirClasses(WinClasse::IndexNom, [&] {
    const std::uint32_t c = WinClasse::Unite().NumeroCourant();
    if (c != defaut) classes.push_back(c);
    return false;
  });
  return classes;
}

// Walks the first list and searches the second by halves, which requires the second to be in
// ascending order. With students {3, 8} and {5, 8, 9} the search for 3 fails and the one for 8
// succeeds; an empty list on either side gives false.
bool PartagentUnEleve(std::uint32_t a, std::uint32_t b) {
  const std::vector<std::uint32_t> ea = RE::ElevesDeLaRessource(GenrePartie, a);
  const std::vector<std::uint32_t> eb = RE::ElevesDeLaRessource(GenrePartie, b);
  for (const std::uint32_t e : ea)
    if (std::binary_search(eb.begin(), eb.end(), e)) return true;
  return false;
}

// Every link between two parts of a class made non-compulsory.
void LiensNonObligatoires() {
  // The pairs are gathered before any is changed, so the walk does not run over records being
  // modified. Keeping Partie1 < Partie2 takes a link once: 4 to 7 is kept, 7 to 4 is skipped.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;
  L::ParcourirRelationsPartiesDeClasse(0, [&] {
    const TRelationPartiesDeClasse& r = *L::Unite().Tampon();
    if (r.Obligatoire && r.Partie1 < r.Partie2) liens.emplace_back(r.Partie1, r.Partie2);
    return false;
  });
  for (const auto& [a, b] : liens) L::ModifierObligatoireRelationsPartiesDeClasse(a, b, false);
}

// The buttons are a set of bits, one per button. Callers compare the answer with mrYes, so any
// other result counts as a refusal.
std::int32_t OuiNon(bool afficher, const std::string& texte) {
  return VclDialogue::AfficherMessage(afficher, texte, {}, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
}

// The wording changes with the count, since French needs a different sentence for none, one and
// several: 0 and 1 take fixed texts, and 5 fills the %d of the third.
std::string TexteSelonNombre(std::size_t n, const char* aucun, const char* un,
                             const char* plusieurs) {
  using Traduction::Traduire;
  if (n == 0) return Traduire(aucun);
  if (n == 1) return Traduire(un);
  return Format(Traduire(plusieurs), static_cast<std::int32_t>(n));
}

// Without the hook there is no box to tick, so coche is forced to false and a plain question is
// asked. DesactiverGestionEleves then keeps the students, because it deletes them on a ticked box.
std::int32_t ConfirmerAvecCase(const std::string& message, const std::string& libelle,
                               bool& coche) {
  if (WinAffEleve::Services.ConfirmerAvecCase)
    return WinAffEleve::Services.ConfirmerAvecCase(message, libelle, coche);
  coche = false;
  return OuiNon(true, message);
}

// The result tells whether the box was ticked. The plain message has no box and answers false, so
// the extraction offered after the report is then not made.
bool InformerAvecCase(const std::string& message, const std::string& libelle) {
  if (WinAffEleve::Services.InformerAvecCase)
    return WinAffEleve::Services.InformerAvecCase(message, libelle);
  VclDialogue::AfficherMessage(true, message, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
  return false;
}

// The head count of every non-default record of a table set to 0.
template <class Unite, class Setter>
void EffectifsAZero(Unite& unite, std::uint32_t defaut, Setter modifier) {
  // Records already at 0 are left out, which avoids needless writes. The numbers are collected
  // first because modifier acts on the current record, which AllerA has to set before each call.
  std::vector<std::uint32_t> numeros;
  unite.Parcourir(0, [&] {
    const std::uint32_t n = unite.NumeroCourant();
    if (n != defaut && unite.Tampon()->Effectif != 0) numeros.push_back(n);
    return false;
  });
  TGardePosition garde(unite);
  for (const std::uint32_t n : numeros)
    if (unite.AllerA(n)) modifier();
}

// A resource's links to a course deleted.
void SupprimerLiensDuCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  namespace R = WinRelationCoursRessource;
  // A course may hold several links to the same resource, so the search starts again after each
  // deletion until it finds none. A refused deletion has to end the loop, as the search would find
  // the same link for ever.
  TGardePosition garde(R::Unite());
  while (R::AllerALaRelationDuCours(cours, genre, ressource))
    if (!R::SupprimerRelationCourante(false, true)) break;
}

}  // namespace

// The current course out of the grid.
void WinAffEleve::DeplacerCoursCourant() {
  // Works on the course that is current in the table, so the caller must have moved to it. The
  // hook takes over completely when set; otherwise the course is stored as not placed, with its
  // extraction flag and period carried over from the record.
  if (WinCours::ServicesFormes.RetirerCoursDeLaGrille) {
    WinCours::ServicesFormes.RetirerCoursDeLaGrille();
    return;
  }
  const TCours& c = *WinCours::Unite().Tampon();
  WinCours::PlacerCoursCourant(WinCours::NonPlace, c.EstExtrait, TypeDomaineHebdomadaire{},
                               c.Periode, WinCours::PlaceNonPlace());
}

// ---- TGestionEleve

void TGestionEleve::Ajouter(std::vector<std::uint32_t>& liste, std::uint32_t numero) {
  // Keeps the list ascending and free of duplicates: adding 5 to {3, 9} gives {3, 5, 9}, and
  // adding it again changes nothing. The sizes can therefore serve as counts of distinct records
  // in the report.
  const auto it = std::lower_bound(liste.begin(), liste.end(), numero);
  if (it == liste.end() || *it != numero) liste.insert(it, numero);
}

// The courses taken off the grid and the courses modified are separate lists, so a course found in
// both counts on both lines.
std::string TGestionEleve::Bilan() const {
  return Traduction::Traduire("WinAffEleveCoherenceGestionEleve") + "\n" +
         TexteSelonNombre(CoursDepositionnes.size(), "WinAffEleveAucunCoursDepositionne",
                          "WinAffEleveUnCoursDepositionne", "WinAffEleveNbCoursDepositionnes") +
         "\n" +
         TexteSelonNombre(CoursModifies.size(), "WinAffEleveAucunCoursModifie",
                          "WinAffEleveUnCoursModifie", "WinAffEleveNbCoursModifies") +
         "\n" +
         TexteSelonNombre(GroupesModifies.size(), "WinAffEleveAucunGroupeModifie",
                          "WinAffEleveUnGroupeModifie", "WinAffEleveNbGroupesModifies");
}

// ---- The students shared between unlinked parts

void TElevesEnCommun::Remplir() {
  // Looks at each pair of parts of a class once (i < j) and keeps those that share a student but
  // have no link. Linked pairs are left to RendreLiensObligatoires. Previous contents are dropped,
  // so choices made on an earlier filling are lost.
  paires_.clear();
  eleves_.clear();
  using TCle = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t>;
  // The map gives the sorted order while inseres keeps the order of arrival. Inserting an existing
  // key returns the rank of the first one, which is what lets the class header be asked for at
  // every pair and yet appear once.
  std::map<TCle, std::size_t> cles;  // the key into the rank of insertion
  std::vector<TPaireEnCommun> inseres;
  const auto inserer = [&](const TPaireEnCommun& p) {
    const TCle cle{p.Classe, p.Partition1, p.Partie1, p.Partition2, p.Partie2};
    const auto [it, nouveau] = cles.emplace(cle, inseres.size());
    if (nouveau) inseres.push_back(p);
    return it->second;
  };
  TGardePosition gardeEleves(WinEleve::Unite());
  for (const std::uint32_t classe : ClassesParNom()) {
    const std::vector<std::uint32_t> parties = PartiesDeLaClasse(classe);
    for (std::size_t i = 0; i < parties.size(); ++i)
      for (std::size_t j = i + 1; j < parties.size(); ++j) {
        const std::uint32_t a = parties[i], b = parties[j];
        if (L::ExisteRelationPartiesDeClasse(a, b) || !PartagentUnEleve(a, b)) continue;
        // The header row has zeros for partitions and parts, so its key sorts before the pairs of
        // the same class.
        inserer({classe, 0, 0, 0, 0, 0});
        // A new pair starts in state 1, students shared and nothing decided. State 0 means no
        // student is in both parts any more, and 2 that the parts are to be linked.
        const std::size_t k =
            inserer({classe, Partie(a).Partition, a, Partie(b).Partition, b, 1});
        // The search for a student of the second part starts here, at the first student of this
        // pair, since the same student may already be listed under another pair.
        const std::size_t premier = eleves_.size();
        // The states are bits: 2 for the first part, 1 for the second. With students {3, 8} in the
        // first and {8, 9} in the second, 3 gets state 2, 8 gets 3 and 9 gets 1.
        for (const std::uint32_t e : RE::ElevesDeLaRessource(GenrePartie, a))
          eleves_.push_back({static_cast<std::uint32_t>(k), 2, e, 2});
        for (const std::uint32_t e : RE::ElevesDeLaRessource(GenrePartie, b)) {
          const auto it = std::find_if(eleves_.begin() + static_cast<std::ptrdiff_t>(premier),
                                       eleves_.end(),
                                       [&](const TEleveEnCommun& x) { return x.Eleve == e; });
          if (it != eleves_.end()) {
            it->EtatInitial = 3;
            it->Etat = 3;
          } else {
            eleves_.push_back({static_cast<std::uint32_t>(k), 1, e, 1});
          }
        }
      }
  }
  // The rows in key order; the students follow their pair's rank.
  std::vector<std::size_t> rang(inseres.size());
  // Students still carry the arrival rank of their pair, which is turned into its sorted rank. If
  // class 12 is walked before class 5, each with a header and a pair, rang becomes {2, 3, 0, 1},
  // and a student noted under 1 moves to 3.
  std::size_t r = 0;
  for (const auto& [cle, indice] : cles) {
    rang[indice] = r++;
    paires_.push_back(inseres[indice]);
  }
  for (TEleveEnCommun& e : eleves_) e.Paire = static_cast<std::uint32_t>(rang[e.Paire]);
}

// Returns ranks in the list of students, the form BasculerEleve takes, not student numbers. The
// order is by starting state and then by number, so those who began in both parts come last.
std::vector<std::size_t> TElevesEnCommun::ElevesDeLaPaire(std::size_t paire) const {
  std::vector<std::size_t> v;
  for (std::size_t i = 0; i < eleves_.size(); ++i)
    if (eleves_[i].Paire == paire) v.push_back(i);
  std::sort(v.begin(), v.end(), [&](std::size_t x, std::size_t y) {
    return std::tie(eleves_[x].EtatInitial, eleves_[x].Eleve) <
           std::tie(eleves_[y].EtatInitial, eleves_[y].Eleve);
  });
  return v;
}

// Both states must be 3: the student began in the two parts and has not been taken out of either.
// This count decides whether a pair is still unsettled.
int TElevesEnCommun::NombreDansLesDeux(std::size_t paire) const {
  return static_cast<int>(std::count_if(eleves_.begin(), eleves_.end(), [&](const auto& e) {
    return e.Paire == paire && e.EtatInitial == 3 && e.Etat == 3;
  }));
}

// Choosing the link gives state 2 whatever the students do. Giving it up brings back the state the
// students impose: 1 while one of them is still in both parts, 0 otherwise. Headers and ranks out
// of range are ignored.
void TElevesEnCommun::BasculerLien(std::size_t paire) {
  if (paire >= paires_.size() || paires_[paire].EstEntete()) return;
  TPaireEnCommun& p = paires_[paire];
  if (p.Etat == 2)
    p.Etat = NombreDansLesDeux(paire) > 0 ? 1 : 0;
  else
    p.Etat = 2;
}

// Column 2 stands for the first part of the pair and 3 for the second. A student who was not in
// both parts at the start cannot be toggled, as there is nothing to settle for him.
void TElevesEnCommun::BasculerEleve(std::size_t eleve, int colonne) {
  if (eleve >= eleves_.size() || (colonne != 2 && colonne != 3)) return;
  const TEleveEnCommun choisi = eleves_[eleve];
  if (choisi.EtatInitial != 3) return;
  const TPaireEnCommun& paire = paires_[choisi.Paire];
  const std::uint32_t partie = colonne == 2 ? paire.Partie1 : paire.Partie2;
  std::set<std::uint32_t> touchees;
  // Leaving a part holds for all the pairs of the class in which it appears, or the rows would
  // contradict one another. For a student in parts 10, 11 and 12, taking him out of 10 on the pair
  // (10, 11) turns state 3 into 1 there and on (10, 12) as well; a second click restores 3.
  for (TEleveEnCommun& e : eleves_) {
    if (e.Eleve != choisi.Eleve) continue;
    const TPaireEnCommun& p = paires_[e.Paire];
    if (p.Classe != paire.Classe) continue;
    // The same part may be first in one pair and second in another, so its bit is worked out for
    // each pair; 0 means the pair does not concern it.
    const int bit = p.Partie1 == partie ? 2 : p.Partie2 == partie ? 1 : 0;
    if (bit == 0) continue;
    if (e.EtatInitial == 3) {
      e.Etat ^= bit;
      touchees.insert(e.Paire);
    } else {
      e.EtatInitial = static_cast<std::uint8_t>(e.EtatInitial ^ bit);
    }
  }
  // The pairs touched are judged again from their students: an unsettled pair becomes settled when
  // nobody is left in both parts, and the reverse when a student is put back. A pair in state 2
  // stays so, since the link was the user's choice.
  for (const std::uint32_t k : touchees) {
    TPaireEnCommun& p = paires_[k];
    const int dansLesDeux = NombreDansLesDeux(k);
    if (p.Etat == 1 && dansLesDeux == 0)
      p.Etat = 0;
    else if (p.Etat == 0 && dansLesDeux > 0)
      p.Etat = 1;
  }
}

// A pair in state 1 blocks, because it still shares students without a link. With no pair at all
// the answer is true.
bool TElevesEnCommun::ValiderPossible() const {
  return std::none_of(paires_.begin(), paires_.end(),
                      [](const TPaireEnCommun& p) { return !p.EstEntete() && p.Etat == 1; });
}

void TElevesEnCommun::Valider() {
  // This deals with pairs that already have a link. The pairs of this list had none when it was
  // filled, and are handled below.
  FicPartieElevesEnCommun::RendreLiensObligatoires();
  // The window was the confirmation: no question for each student, and the
  // links of the parts they leave are kept (no longer compulsory).
  A::ReponseLiens = mrYesToAll;
  // A cleared bit is a part to leave: from 3 to 1, bit 2 is gone and the student leaves the first
  // part. The same departure can come up again under another pair; the second call no longer finds
  // him in the part and returns false.
  for (const TEleveEnCommun& e : eleves_) {
    if (e.Etat == e.EtatInitial) continue;
    const TPaireEnCommun& p = paires_[e.Paire];
    if (!(e.Etat & 2)) WinAffEleve::RetirerEleveDeLaPartie(e.Eleve, p.Partie1, false);
    if (!(e.Etat & 1)) WinAffEleve::RetirerEleveDeLaPartie(e.Eleve, p.Partie2, false);
  }
  // The answer is shared with the relation functions, so it is put back before anything else can
  // delete a relation and take this yes for its own.
  A::ReponseLiens = -1;
  for (const TPaireEnCommun& p : paires_) {
    if (p.EstEntete()) continue;
    // The order matters. The second part first leaves the groups it shares with the first, so that
    // when the courses are treated its remaining groups no longer include those. Otherwise the
    // common courses would lose the shared groups too, and the first part with them.
    if (p.Etat == 2) {
      WinAffEleve::RetirerPartieDesGroupesCommuns(p.Partie1, p.Partie2);
      WinAffEleve::RetirerPartieDesCoursCommuns(p.Partie1, p.Partie2);
      WinAffEleve::DepositionnerCoursEnConflit(p.Partie1, p.Partie2);
      A::LierPartiesObligatoirement(p.Partie1, p.Partie2);
      // The user may have chosen the link and also taken out the shared students. The link is then
      // kept but not compulsory, as nobody is in both parts any more.
      if (!PartagentUnEleve(p.Partie1, p.Partie2))
        L::ModifierObligatoireRelationsPartiesDeClasse(p.Partie1, p.Partie2, false);
    } else if (PartagentUnEleve(p.Partie1, p.Partie2)) {
      // A student who could not be taken out: the parts may never be
      // placed together.
      A::LierPartiesObligatoirement(p.Partie1, p.Partie2);
    }
  }
}

namespace FicPartieElevesEnCommun {

// Concerns parts that are already linked and share a student; it creates no link.
// TElevesEnCommun::Remplir takes the opposite case, sharing without a link, so together they cover
// every sharing pair of the classes walked.
void RendreLiensObligatoires() {
  for (const std::uint32_t classe : ClassesParNom()) {
    const std::vector<std::uint32_t> parties = PartiesDeLaClasse(classe);
    for (std::size_t i = 0; i < parties.size(); ++i)
      for (std::size_t j = i + 1; j < parties.size(); ++j) {
        const std::uint32_t a = parties[i], b = parties[j];
        if (L::ExisteRelationPartiesDeClasse(a, b) && PartagentUnEleve(a, b))
          L::ModifierObligatoireRelationsPartiesDeClasse(a, b, true);
      }
  }
}

}  // namespace FicPartieElevesEnCommun

namespace WinAffEleve {

// ---- Switching on and off

namespace {

// Students and parents out of the base while management is off: their
// council places stay, naming nobody.
void DetacherParticipationsConseil() {
  WinEleveConseil::DetacherTousLesElevesConseil();
  WinParentDEleveConseil::DetacherTousLesParents();
}

}  // namespace

// Returns false when the user refuses the loss of the delegates or cancels the window, and true
// otherwise, whatever is answered to the later questions. A true result does not set GererEleves
// here; the function itself writes that setting on cancelling, to 0.
bool ActiverGestionEleves(bool remplacer) {
  using Traduction::Traduire;
  const std::uint32_t delegues = WinEleveConseil::NombreDElevesConseilReels() +
                                 WinParentDEleveConseil::NombreDeParentsDEleveConseilReels();
  if (delegues > 0 && OuiNon(true, Traduire("WinConseilSupprimerDelegues") + "\n\n" +
                                       Traduire("WinConseilConfirmerSupprimerDelegues")) != mrYes)
    return false;
  // The consistency functions report into this local record through the global pointer. TFin
  // clears the pointer on every way out, and being declared later it is destroyed before the
  // record, so the pointer does not outlive what it designates.
  TGestionEleve gestion;
  GestionEleve = &gestion;
  struct TFin {
    ~TFin() { GestionEleve = nullptr; }
  } fin;
  // When no window is hooked, Valider runs on the choices as filled: no student is moved, and each
  // pair still sharing one is linked compulsorily by its last branch.
  TElevesEnCommun eleves;
  eleves.Remplir();
  if (eleves.AMontrer()) {
    // Cancelling the window leaves management off and nothing changed.
    const bool valide = Services.ExecuterPartieElevesEnCommun
                            ? Services.ExecuterPartieElevesEnCommun(eleves)
                            : (eleves.Valider(), true);
    if (!valide) {
      WinPreference::InfosBaseCourante().GererEleves = 0;
      return false;
    }
  } else {
    FicPartieElevesEnCommun::RendreLiensObligatoires();
  }
  // The council places are deleted after the window has been validated, so that cancelling it
  // loses none of them.
  if (delegues > 0) {
    WinEleveConseil::SupprimerTousLesElevesConseil();
    WinParentDEleveConseil::SupprimerTousLesParents();
  }
  // The remplacer flag changes the wording and nothing else: the same counts go to 0 after a yes.
  // A no keeps the counts entered and does not stop the activation.
  const std::string question =
      remplacer ? Traduire("WinEleveConfirmerRemplacementEffectifSaisi") + " " + "GEP" + " ?"
                : Traduire("WinEleveConfirmerSuppressionEffectifSaisi");
  if (OuiNon(true, question) == mrYes) {
    EffectifsAZero(WinClasse::Unite(), WinClasse::NumeroClasseParDefaut(),
                   [] { WinClasse::ModifierEffectifClasseCourante(0); });
    EffectifsAZero(WinGroupe::Unite(), WinGroupe::NumeroGroupeParDefaut(),
                   [] { WinGroupe::ModifierEffectifGroupeCourant(0); });
    EffectifsAZero(WinPartieDeClasse::Unite(), WinPartieDeClasse::NumeroPartieDeClasseParDefaut(),
                   [] { WinPartieDeClasse::ModifierEffectifPartieDeClasseCourante(0); });
  }
  if (gestion.ModificationsFaites() &&
      InformerAvecCase(gestion.Bilan(), Traduire("WinAffEleveExtraireDonneesSurGestionEleve"))) {
    // The current extraction is emptied first, so that it ends up holding what the operation
    // touched. Courses that no longer exist and child courses are passed over.
    WinExtra::DefinirExtractionTousCours(false);
    std::vector<std::uint32_t> cours;
    for (const auto* liste : {&gestion.CoursDepositionnes, &gestion.CoursModifies})
      for (const std::uint32_t c : *liste)
        if (WinCours::ExisteCours(c) && !WinCours::EstCoursFils(c)) cours.push_back(c);
    WinExtra::ExtraireListeCours(cours);
    // Every group loses its flag before the modified ones receive it, otherwise groups extracted
    // earlier would remain among them.
    WinGroupe::ParcourirGroupes(0, [] {
      WinAffPartieDeClasse::ModifierEstExtraitGroupe(WinGroupe::Unite().NumeroCourant(), false);
      return false;
    });
    for (const std::uint32_t g : gestion.GroupesModifies)
      WinAffPartieDeClasse::ModifierEstExtraitGroupe(g, true);
    // The courses tab is preferred when any course was touched; the groups tab serves when groups
    // alone were changed.
    if (Services.AfficherOnglet) Services.AfficherOnglet(gestion.CoursTouches() ? "COURS" : "GROUPE");
  }
  return true;
}

// There are two ways to leave: delete the students, or keep them and detach them from the
// councils. Ticking the box but refusing the second question falls back on the second way, and
// management is still given up.
bool DesactiverGestionEleves() {
  using Traduction::Traduire;
  bool supprimer = false;
  if (ConfirmerAvecCase(Traduire("WinEleveAbandonDefinitif"), Traduire("WinEleveSupprimerEleves"),
                        supprimer) != mrYes)
    return false;
  if (supprimer && OuiNon(true, Traduire("WinEleveConfirmersuppressionTousEleves")) == mrYes) {
    // The links the user made between parts outlive the students, as when
    // they are kept: every link stays, removable.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;
    L::ParcourirRelationsPartiesDeClasse(0, [&] {
      const TRelationPartiesDeClasse& r = *L::Unite().Tampon();
      if (r.Partie1 < r.Partie2) liens.emplace_back(r.Partie1, r.Partie2);
      return false;
    });
    // One yes stands for the whole batch, so that the deletions do not ask about links student by
    // student.
    A::ReponseLiens = mrYesToAll;
    // Read once before the loop, so that all the students are deleted under the same rule.
    const bool cascade = GererEleves() != 0;
    std::vector<std::uint32_t> eleves;
    WinEleve::ParcourirEleves(0, [&] {
      eleves.push_back(WinEleve::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t e : eleves)
      if (WinEleve::AllerAuEleve(e)) WinEleve::SupprimerEleveCourant(cascade, false);
    A::ReponseLiens = -1;
    // Deleting students may have removed links along with them. The missing ones are created again
    // as not compulsory, and the survivors are then brought to the same state by
    // LiensNonObligatoires.
    for (const auto& [a, b] : liens) {
      if (!L::ExisteRelationPartiesDeClasse(a, b)) L::CreerRelationsPartiesDeClasse(a, b, false);
    }
    LiensNonObligatoires();
    return true;
  }
  LiensNonObligatoires();
  DetacherParticipationsConseil();
  return true;
}

// With no student in the base there is nothing to keep or delete, so switching off asks no
// question and just loosens the links. The result says whether the change was accepted.
bool ChangerGestionEleves(bool gerer) {
  if (gerer) return ActiverGestionEleves(false);
  if (WinEleve::NombreDEleves() == 0) {
    LiensNonObligatoires();
    return true;
  }
  return DesactiverGestionEleves();
}

// Does the same as giving up management while keeping the students, but without asking anything;
// the caller must already have the user's agreement.
void OublierLiensEtDelegues() {
  LiensNonObligatoires();
  DetacherParticipationsConseil();
}

void InitialiserReglagesEleves() {
  // Taken by reference, so the assignments change the settings of the current base and not a copy.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.GererEleves = 0;
  infos.GenreListeEleves = 1;
  infos.RessourceListeEleves = 0;
}

// ---- Consistency of two parts

void DepositionnerCoursEnConflit(std::uint32_t a, std::uint32_t b) {
  // Only courses of the first part are moved, so the order of the arguments counts. A part does
  // not conflict with itself.
  if (a == b) return;
  TGardePosition garde(WinCours::Unite());
  for (const std::uint32_t c : A::CoursDeLaPartie(a)) {
    if (!WinCours::AllerAuCours(c)) continue;
    const TCours& cours = *WinCours::Unite().Tampon();
    // A parent course that has both parts among its resources is treated as a conflict without
    // asking CoursEnConflitAvecLaPartie. The parent test comes first because it reads the table's
    // buffer, before the calls that search other records.
    const bool pereLie =
        cours.Parente == WinCours::CoursPereDeFils &&
        WinRelationCoursRessource::AllerALaRelationDuCours(c, GenrePartie, b);
    if (!pereLie && !A::CoursEnConflitAvecLaPartie(c, b)) continue;
    // The checks above may have moved the current course, and DeplacerCoursCourant acts on
    // whichever is current, so it is set again. Courses not on the grid are skipped and thus do
    // not swell the report.
    if (!WinCours::AllerAuCours(c) || !WinCours::EstPlace(WinCours::Unite().Tampon()->Etat))
      continue;
    DeplacerCoursCourant();
    if (GestionEleve) TGestionEleve::Ajouter(GestionEleve->CoursDepositionnes, c);
  }
}

// The second part is removed from the courses and the first one stays. The groups containing the
// second part are listed beforehand, as their links to these courses have to go with it.
void RetirerPartieDesCoursCommuns(std::uint32_t a, std::uint32_t b) {
  TGardePosition garde(WinCours::Unite());
  std::vector<std::uint32_t> groupesDeB;
  WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(GenrePartie, b, [&] {
    groupesDeB.push_back(WinGroupe::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t c : A::CoursDeLaPartie(a)) {
    if (!WinRelationCoursRessource::AllerALaRelationDuCours(c, GenrePartie, b)) continue;
    if (!WinCours::AllerAuCours(c)) continue;
    // Child courses are treated but not reported, so that the count given to the user is not
    // inflated by the pieces of one course.
    if (GestionEleve && WinCours::Unite().Tampon()->Parente != WinCours::CoursFils)
      TGestionEleve::Ajouter(GestionEleve->CoursModifies, c);
    // The links to the groups are removed from the course and its children alike. If course 20 has
    // children 21 and 22, a group of the second part is taken off all three, while the direct link
    // to the part is taken off 20 here.
    std::vector<std::uint32_t> famille{c};
    for (const std::uint32_t f : WinRelationCours::CoursFils(c)) famille.push_back(f);
    for (const std::uint32_t g : groupesDeB)
      for (const std::uint32_t f : famille) SupprimerLiensDuCours(f, GenreGroupe, g);
    SupprimerLiensDuCours(c, GenrePartie, b);
  }
}

// Goes through the groups of the first part and takes the second out of those where it is also a
// component. The first keeps its place, and groups with just one of the two are untouched.
void RetirerPartieDesGroupesCommuns(std::uint32_t a, std::uint32_t b) {
  namespace G = WinRelationGroupeComposante;
  std::vector<std::uint32_t> groupes;
  G::ParcourirGroupesDeLaComposante(GenrePartie, a, [&] {
    groupes.push_back(WinGroupe::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t g : groupes) {
    if (!G::ExisteComposanteDuGroupe(g, GenrePartie, b)) continue;
    if (GestionEleve) TGestionEleve::Ajouter(GestionEleve->GroupesModifies, g);
    TGardePosition garde(G::Unite());
    if (G::AllerALaRelationGroupeComposante(g, b, GenrePartie))
      G::SupprimerRelationGroupeComposanteCourante(false);
  }
}

// ---- Students out of classes and parts

bool RetirerEleveDeSaClasse(std::uint32_t eleve) {
  using Traduction::Traduire;
  // A student without a class is answered false before any question. When he sits on a class
  // council, the warning about it is put in front of the same question, so the user answers once.
  if (RE::ClasseDeLEleve(eleve) == 0) return false;
  std::string texte = Traduire("WinEleveSupprimerEleveDeSaClasse");
  if (WinEleveConseil::EleveAUneParticipation(eleve))
    texte = Traduire("WinEleveSupprimerDelegues") + " " + texte;
  if (OuiNon(true, texte) != mrYes) return false;
  TGardePosition garde(WinEleve::Unite());
  return RE::SupprimerClasseDeLEleve(eleve, GererEleves() != 0);
}

// Returns false without asking when the student is not in the part, which makes repeated calls
// harmless; Valider relies on it. The search by halves needs the list of students in ascending
// order.
bool RetirerEleveDeLaPartie(std::uint32_t eleve, std::uint32_t partie, bool confirmer) {
  const std::vector<std::uint32_t> eleves = RE::ElevesDeLaRessource(GenrePartie, partie);
  if (!std::binary_search(eleves.begin(), eleves.end(), eleve)) return false;
  if (confirmer &&
      OuiNon(true, Traduction::Traduire("WinEleveSupprimerEleveDeLaPartie")) != mrYes)
    return false;
  TGardePosition garde(WinEleve::Unite());
  return RE::SupprimerRelationRessourceEleve(GenrePartie, partie, eleve, GererEleves() != 0);
}

bool SupprimerEleves(const std::vector<std::uint32_t>& eleves) {
  if (eleves.empty()) return false;
  if (OuiNon(true, Traduction::Traduire("WinEleveVoulezVousSupprimerSelec")) != mrYes)
    return false;
  // Set once for the batch and not for each student, then put back to -1 so that later single
  // operations do not inherit it.
  A::ReponseLiens = 0;
  {
    // The inner block ends the guard on the student table before the base is marked as changed and
    // the list is refreshed.
    TGardePosition garde(WinEleve::Unite());
    for (const std::uint32_t e : eleves)
      if (WinEleve::AllerAuEleve(e)) WinEleve::SupprimerEleveCourant(GererEleves() != 0, false);
  }
  A::ReponseLiens = -1;
  UniteTable::SignalerBaseModifiee();
  if (Services.ActualiserListe) Services.ActualiserListe(true);
  return true;
}

// The selection is read once, before the question, so what is deleted is what was selected at that
// moment. An empty selection returns false without a question.
bool SupprimerElevesSelectionnes() { return SupprimerEleves(ElevesSelectionnes()); }

// The texts are registered before anything can show them. Besides declaring its own hooks, the
// module gives the text import and the sorting a way to call it, and Finaliser has to take these
// pointers back.
void Initialiser() {
  Traduction::AjouterTextes(TextesGestionEleves);
  InitialiserListe();
  Crochets::Declarer(
      "WinAffEleve::Services", "zem_ui_groups", Services,
      {
          ZEM_CROCHET(TServices, ExecuterPartieElevesEnCommun, "FicPartieElevesEnCommun"),
          ZEM_CROCHET(TServices, ConfirmerAvecCase, "FicPartieElevesEnCommun"),
          ZEM_CROCHET(TServices, InformerAvecCase, "FicPartieElevesEnCommun"),
          ZEM_CROCHET(TServices, AfficherOnglet, "FicPartieElevesEnCommun"),
          ZEM_CROCHET(TServices, ActualiserListe, "FicListeEleve"),
          ZEM_CROCHET(TServices, ChangerDeClasse, "FicAffChangementClasse"),
      });
  WinImpor::Services.ActiverGestionEleves = [] { return ActiverGestionEleves(false); };
  WinTri::Services.TexteEleve = &TexteTriEleve;
}

// The pointers lent to the import and to the sorting are cleared first, so that neither can enter
// the module while its own hooks and list are being emptied.
void Finaliser() {
  WinImpor::Services.ActiverGestionEleves = nullptr;
  WinTri::Services.TexteEleve = nullptr;
  Services = {};
  GestionEleve = nullptr;
  FinaliserListe();
}

}  // namespace WinAffEleve
}  // namespace zem
