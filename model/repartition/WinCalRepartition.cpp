/*
 * Gives teachers to services by a search held in memory. RepartirServices resets the base's
 * earlier results, then builds a TRepartiteur, which loads the tables once, joins head services
 * into groups that one teacher can take whole, and gives the groups out one by one by key. Later
 * passes retry the failed groups, shift work away from overloaded teachers and enforce the
 * overtime limits through chains of moves. Those moves change state through a journal, so a chain
 * that fails can be rolled back, and Ecrire stores the outcome at the end. The selection-list
 * functions reuse the same loading and candidate tests for a few services, without giving anything
 * out.
 */
#include "model/repartition/WinCalRepartition.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <tuple>
#include <utility>

#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationProfNiveau.h"
#include "model/services/WinRelationProfsIncompatibles.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "framework/Times.h"
#include "model/courses/Occupation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/Xi.h"

namespace zem::WinCalRepartition {

namespace {

namespace SR = WinServiceRepartition;
namespace RK = WinRelationServiceRepartCours;
namespace RC = WinRelationServiceRepartClasse;
namespace PM = WinRelationProfMatiere;
namespace PN = WinRelationProfNiveau;
namespace PI = WinRelationProfsIncompatibles;

using Liste = std::vector<std::uint32_t>;  // sorted, each once

bool Contient(const Liste& l, std::uint32_t v) { return std::binary_search(l.begin(), l.end(), v); }
// Keeps the list ascending, which the binary searches of Contient and Retirer depend on. The
// result is false when the value was already there; callers use it to update a reverse index once,
// or to know that the entry is not theirs to remove.
bool Inserer(Liste& l, std::uint32_t v) {
  const auto it = std::lower_bound(l.begin(), l.end(), v);
  if (it != l.end() && *it == v) return false;
  l.insert(it, v);
  return true;
}
void Retirer(Liste& l, std::uint32_t v) {
  const auto it = std::lower_bound(l.begin(), l.end(), v);
  if (it != l.end() && *it == v) l.erase(it);
}

std::int32_t Minutes(std::int32_t centiemes) { return TCustomTime::CentiemesEnMinutes(centiemes); }

// Signed 32-bit arithmetic as the stored fields have it.
std::int32_t Enroule(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// ---- The base as the run reads it.

struct TFeuille {
  std::uint32_t Service = 0;
  std::uint32_t Matiere = 0;
  // Kept as stored. Minutes converts it when level durations are summed, while ConstruireCandidats
  // adds it up unconverted for the main-subject part of a note.
  std::int32_t Centiemes = 0;
  Liste Classes, Cours;
};

// A head service with its place in the run. Decisions are taken on heads, and Ecrire stores
// results on heads; the leaves supply the subjects, classes and courses that the tests read.
struct TServiceTete {
  std::uint32_t Numero = 0;
  bool ProfDeLaDiscipline = false;
  std::uint32_t Discipline = 0;
  std::uint32_t ProfInitial = 0;
  std::int32_t Minutes = 0;
  std::vector<TFeuille> Feuilles;  // the service itself, or its children by subject
  // Changing during the run.
  std::int32_t Etat = 0;
  std::int32_t Cause = 0;
  // Signed, like the other changing fields, because Fixer journals addresses of 32-bit signed
  // integers. Lookups cast it back to unsigned, and 0 means no teacher.
  std::int32_t Professeur = 0;
  bool EstRattache = false;
  std::int32_t Groupe = 0;  // the group it belongs to (0 none)
};

// One level a teacher accepts. Enregistrement is both the key into compteurs_ and the record
// Ecrire goes back to. A NombreMaxClasses of 0 sets no limit.
struct TNiveauProf {
  std::uint32_t Enregistrement = 0;
  std::uint32_t Niveau = 0;
  std::int32_t Ordre = 0;
  std::int32_t NombreMaxClasses = 0;
  std::int32_t NombreClasses = 0;
  std::int32_t DureeNiveau = 0;
};

struct TProf {
  std::uint32_t Numero = 0;
  std::uint32_t Discipline = 0;
  std::int32_t NombreDOccurences = 0;
  std::int32_t QuotiteService = 0, MaxHeuresServices = 0, AHE = 0, Decharge = 0;
  // Falls by a group's duration when the group is given to him and rises again when it is taken
  // back. A negative value is the amount by which he is over his service.
  std::int32_t DureeRestante = 0;
  // Minutes of his locked services. They belong to no group and cannot be moved, so
  // LimiterHeuresSupProfesseur takes them off the capacity it can fill.
  std::int32_t DureeVerrouillee = 0;
  bool AutoIncompatible = false;
  Liste Incompatibles;                       // himself excluded
  std::map<std::uint32_t, bool> Matieres;    // subject -> main subject
  std::vector<TNiveauProf> Niveaux;          // in record-number order
  std::vector<std::uint32_t> Candidatures;   // candidate records, ascending
  // Gives null when the teacher does not take the level. The pointer stays good during the run
  // because Niveaux is no longer changed once Charger has finished, and the journal relies on that
  // too.
  TNiveauProf* Niveau(std::uint32_t niveau) {
    for (TNiveauProf& n : Niveaux)
      if (n.Niveau == niveau) return &n;
    return nullptr;
  }
};

// A class touched by a group, with the one subject the group teaches it. Matiere becomes 0 when
// the group teaches that class more than one subject.
struct TClasseGroupe {
  std::uint32_t Classe = 0;
  std::uint32_t Matiere = 0;
};

// Services that must all go to the same teacher. Classes, Niveaux, Matieres and Cours are the
// union over its services, and Duree is the sum of their minutes. Etat 0 means still open.
struct TGroupe {
  bool Vivant = false;
  bool ProfDeLaDiscipline = false;
  // Set when a joining service brings a class another subject than the group already had for it.
  // From then on a self-incompatible teacher is refused.
  bool MultiMatiereParClasse = false;
  std::uint32_t Discipline = 0;
  std::int32_t Professeur = 0;
  std::int32_t Duree = 0;
  std::int32_t Etat = 0;
  std::int32_t Cause = 0;
  std::int32_t Cle = -2147483647;
  Liste Services;
  std::vector<std::pair<std::uint32_t, std::int32_t>> Niveaux;  // sorted by level
  Liste Matieres;
  Liste Cours;
  std::vector<TClasseGroupe> Classes;  // sorted by class
  std::vector<std::uint32_t> Candidats;  // candidate records, ascending
  const TClasseGroupe* Classe(std::uint32_t k) const {
    const auto it = std::lower_bound(Classes.begin(), Classes.end(), k,
                                     [](const TClasseGroupe& c, std::uint32_t v) { return c.Classe < v; });
    return it != Classes.end() && it->Classe == k ? &*it : nullptr;
  }
  bool ANiveau(std::uint32_t n) const {
    return std::any_of(Niveaux.begin(), Niveaux.end(), [n](const auto& p) { return p.first == n; });
  }
};

// One teacher who could take one group. The four durations and orders are fixed while groups are
// built; Note, Exclu and CauseExclusion move with the assignments. Exclu is an integer rather than
// a flag so that Fixer can journal it.
struct TCandidat {
  bool Vivant = false;
  std::int32_t Note = 0;
  std::int32_t Exclu = 0;
  std::int32_t CauseExclusion = 0;
  std::uint32_t Groupe = 0, Professeur = 0;
  std::int32_t DureeProfInitial = 0, OrdreNiveaux = 0, DureeMatierePrincipale = 0,
               DureeDiscipline = 0;
};

// A pair of the heap: the largest key leaves first, of equal keys the
// smaller data.
struct TPaire {
  std::int64_t Cle;
  std::uint32_t Donnee;
  bool operator<(const TPaire& o) const {
    return Cle != o.Cle ? Cle < o.Cle : Donnee > o.Donnee;
  }
};
using TTas = std::priority_queue<TPaire>;

// Where a move comes from. Origine 0 means the group is not being moved off an overloaded teacher,
// so no margin is compared. Essayes, when set, is shared by successive attempts on groups of equal
// duration.
struct TContexte {
  std::uint32_t Origine = 0;
  std::int32_t MargeOrigine = 0;
  Liste* Essayes = nullptr;
};

// Shared by the whole module: CalculerDureeTotale fills it before a run, and MettreAJourDurees
// then changes it through the journal, so an undone chain puts the totals back as well.
TTotaux totaux_;

class TRepartiteur {
 public:
  // The base is read here, at construction. Any reset of the stored services or remaining
  // durations has to come before.
  explicit TRepartiteur(IObservateurRepartition* obs) : obs_(obs) { Charger(); }

  // ---- Building.
  void ConstruireGroupes();
  // Keys depend on the final services, candidates and duration of a group, so this runs after
  // ConstruireGroupes and before RepartirGroupes compares them.
  void EvaluerGroupes() {
    for (std::uint32_t g = 1; g < groupes_.size(); ++g)
      if (groupes_[g].Vivant && groupes_[g].Etat == 0) EvaluerGroupe(g);
  }
  // The group of one service alone (the selection list).
  std::uint32_t ConstruireGroupeSeul(std::uint32_t service, bool& existe) {
    // Only head services are indexed. The number of a child or an unknown number leaves existe
    // false and yields 0, which is no group.
    const auto it = indexTetes_.find(service);
    existe = it != indexTetes_.end();
    if (!existe) return 0;
    return ConstruireGroupe(it->second, Mode::Seul);
  }
  // ---- The passes.
  void RepartirGroupes();
  void ReprendreGroupesEnEchec();
  void ResorberDepassements();
  void LimiterHeuresSup();
  // ---- Results.
  void Ecrire();
  std::vector<std::uint32_t> CandidatsNonExclus(std::uint32_t g) const {
    // Built through Inserer so that the result is ascending, as the set_intersection in
    // ProfesseursPossiblesPourServices requires.
    std::vector<std::uint32_t> r;
    for (std::uint32_t c : groupes_[g].Candidats)
      if (!candidats_[c].Exclu) Inserer(r, candidats_[c].Professeur);
    return r;
  }
  std::uint16_t Causes(std::uint32_t professeur);
  // Without an observer the work cannot be interrupted.
  bool Interrompu() const { return obs_ && obs_->Interrompu(); }
  IObservateurRepartition* Observateur() const { return obs_; }
  // After each top-level attempt: nothing left to undo, a new budget.
  void ViderJournal() {
    // From here the moves made so far are final: AnnulerJusqua can no longer reach them.
    journal_.clear();
    essais_ = 0;
  }

 private:
  // Collecte puts services that could not join on the pending list, Simple takes services that did
  // join off it, and Seul builds the group without extending it.
  enum class Mode { Collecte, Simple, Seul };

  void Charger();
  TProf* Prof(std::uint32_t p) {
    const auto it = indexProfs_.find(p);
    return it == indexProfs_.end() ? nullptr : &profs_[it->second];
  }
  // Needs the number of a head service: at() throws for anything else, so a child is first passed
  // through TeteDe and checked.
  TServiceTete& Tete(std::uint32_t s) { return tetes_[indexTetes_.at(s)]; }
  std::uint32_t TeteDe(std::uint32_t service) const {
    const auto it = pereDe_.find(service);
    return it == pereDe_.end() ? 0 : it->second;
  }
  // With x = 0 this is the remaining duration alone; with x = 1 the permitted overtime is added. A
  // teacher at -90 with 120 of overtime has a margin of -90 in the first case and 30 in the
  // second.
  std::int32_t Marge(const TProf& p, int x) const {
    return Enroule(static_cast<std::int64_t>(p.MaxHeuresServices) * x + p.DureeRestante);
  }

  // Every change of the run's state goes through here, so a chain that
  // fails gives back exactly what it found.
  void Fixer(std::int32_t& champ, std::int32_t valeur) {
    // Unchanged values leave no entry. The journal keeps raw addresses, so the vectors holding
    // these fields must not grow while it has entries; groups and candidates are created before
    // the first call to Fixer in a run.
    if (champ == valeur) return;
    journal_.emplace_back(&champ, champ);
    champ = valeur;
  }
  // Entries are undone from the newest to the oldest. A field that went 5, 7, 9 has the entries 5
  // then 7; it returns to 7, then to 5. In the other order it would be left at 7.
  void AnnulerJusqua(std::size_t hauteur) {
    while (journal_.size() > hauteur) {
      *journal_.back().first = journal_.back().second;
      journal_.pop_back();
    }
  }

  std::uint32_t NouveauGroupe();
  std::uint32_t NouveauCandidat();
  void SupprimerGroupe(std::uint32_t g);
  std::uint32_t ConstruireGroupe(std::size_t tete, Mode mode);
  void AjouterServiceAuGroupe(TGroupe& g, const TServiceTete& s);
  bool ConstruireCandidats(std::uint32_t g);
  std::uint8_t EvaluerProfesseur(TProf& t, std::uint32_t g, bool avecMatieres, std::int32_t& ordre);
  void Etendre(std::uint32_t g, Mode mode);
  bool PeutRattacher(std::uint32_t g, const TServiceTete& p, bool& multi);
  void EvaluerGroupe(std::uint32_t g);
  std::int32_t NombreNiveauxEquivalents(TProf& t, const TGroupe& g);
  void NoterCandidat(std::uint32_t c);
  std::uint32_t MeilleurProfesseur(std::uint32_t g);
  void AttribuerGroupe(std::uint32_t g, std::uint32_t t, bool echec, std::uint8_t cause);
  void FixerEtatGroupe(std::uint32_t g, std::int32_t etat);
  void MettreAJourNiveaux(TProf& t, std::uint32_t g, bool ajout, Liste& niveaux);
  void MettreAJourExclusions(TProf& t, std::uint32_t g, bool ajout, const Liste& niveaux);
  void ReevaluerGroupesDuProfesseur(std::uint32_t t, std::uint32_t g);
  void MettreAJourDurees(std::uint32_t g, std::uint32_t nouveau, std::uint32_t ancien, bool redessiner);
  bool CreneauxCommuns(std::uint32_t u, std::uint32_t t, std::uint32_t cours);
  bool PartagentCours(const TGroupe& a, const TGroupe& b) const;
  bool PlacerGroupe(std::uint32_t g, const TContexte& contexte, std::int32_t& balance, int x);
  bool LibererBloquants(const std::vector<std::uint32_t>& liste, std::int32_t& balance, int x);
  bool FaireDeLaPlace(std::uint32_t t, std::int32_t limite, std::int32_t& balance, int x);
  void LimiterHeuresSupProfesseur(TProf& t);
  std::vector<std::uint32_t> GroupesDuProfesseur(std::uint32_t t) const;  // index 2 order

  IObservateurRepartition* obs_;
  bool indispos_ = false;
  std::uint32_t disciplineParDefaut_ = 0;
  std::vector<TServiceTete> tetes_;
  std::map<std::uint32_t, std::size_t> indexTetes_;
  std::map<std::uint32_t, std::uint32_t> pereDe_;         // any service -> its head
  std::map<std::uint32_t, std::uint32_t> matiereDe_;      // any service -> its subject
  std::map<std::uint32_t, Liste> servicesDeClasse_;       // class -> services linked
  std::map<std::uint32_t, Liste> servicesDeCours_;        // course -> services linked
  std::map<std::uint32_t, Liste> groupesDeCours_;         // course -> groups holding it
  std::map<std::uint32_t, Liste> groupesDeClasse_;        // class -> groups holding it
  std::map<std::uint32_t, std::uint32_t> niveauDeClasse_;
  std::map<std::uint32_t, Liste> profsDeMatiere_;         // subject -> teachers
  std::vector<TProf> profs_;                              // in record-number order
  std::map<std::uint32_t, std::size_t> indexProfs_;
  // Starting at 1 lets 0 stand for no group, and candidats_ does the same for candidates.
  std::vector<TGroupe> groupes_{1};                       // record 0 unused
  std::set<std::uint32_t> groupesLibres_;
  std::vector<TCandidat> candidats_{1};
  std::set<std::uint32_t> candidatsLibres_;
  // The counters (class, level record): how many of a teacher's groups at
  // a level touch a class; 0 is no counter.
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::int32_t> compteurs_;
  // Results of the slot test per pair of teachers and course. They depend on no assignment, so
  // they stay valid when a chain is undone and are not journaled.
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, bool> creneaux_;
  std::vector<std::pair<std::int32_t*, std::int32_t>> journal_;
  Liste attente_;   // the pending list of a building cycle
  Liste chaine_;    // teachers being moved in the chain under construction
  std::int32_t profondeur_ = 0;
  std::int32_t essais_ = 0;  // moves tried by the current top-level attempt
  std::int32_t* totalAttribue_ = &totaux_.DureeAttribuee;
  std::int32_t* totalDepasse_ = &totaux_.DureeDepassee;
};

// ---- Reading the base.

void TRepartiteur::Charger() {
  indispos_ = WinPreference::InfosBaseCourante().RepartiteurIndisponibilites != 0;
  disciplineParDefaut_ = WinDiscipline::NumeroDisciplineParDefaut();
  TGardePosition gardeS(SR::Unite());
  TGardePosition gardeK(RK::Unite());
  TGardePosition gardeC(RC::Unite());
  TGardePosition gardeP(WinProfesseur::Unite());
  // Services in family order: a head, then its children by subject.
  std::map<std::uint32_t, std::vector<std::uint32_t>> enfants;
  std::map<std::uint32_t, TServiceRepartition> parNumero;
  std::vector<std::uint32_t> ordre;
  // The records are copied first, because the later loops look up heads and children by number in
  // whatever order they need.
  SR::Unite().Parcourir(SR::IndexGroupe, [&] {
    const std::uint32_t n = SR::Unite().NumeroCourant();
    const TServiceRepartition& s = *SR::Unite().Tampon();
    parNumero[n] = s;
    ordre.push_back(n);
    return false;
  });
  for (std::uint32_t n : ordre) {
    const TServiceRepartition& s = parNumero[n];
    matiereDe_[n] = s.Matiere;
    // A head is entered as its own head, so TeteDe works alike for heads and children. It returns
    // 0 for a service that was not loaded.
    const std::uint32_t pere = s.EstPere ? n : s.ServicePere;
    pereDe_[n] = pere;
    if (!s.EstPere) enfants[pere].push_back(n);
  }
  RC::Unite().Parcourir(0, [&] {
    const TRelationServiceRepartClasse& r = *RC::Unite().Tampon();
    Inserer(servicesDeClasse_[r.Classe], r.ServiceRepart);
    return false;
  });
  std::map<std::uint32_t, Liste> coursDe, classesDe;
  for (const auto& [classe, services] : servicesDeClasse_)
    for (std::uint32_t s : services) Inserer(classesDe[s], classe);
  RK::Unite().Parcourir(0, [&] {
    const TRelationServiceRepartCours& r = *RK::Unite().Tampon();
    // Links without a course are dropped; otherwise unrelated services would appear to share
    // course 0.
    if (r.Cours != 0) {
      Inserer(servicesDeCours_[r.Cours], r.ServiceRepart);
      Inserer(coursDe[r.ServiceRepart], r.Cours);
    }
    return false;
  });
  for (std::uint32_t n : ordre) {
    const TServiceRepartition& s = parNumero[n];
    if (!s.EstPere) continue;
    TServiceTete t;
    t.Numero = n;
    t.ProfDeLaDiscipline = s.ProfDeLaDiscipline;
    t.Discipline = s.Discipline;
    t.ProfInitial = s.ProfInitial;
    t.Minutes = Minutes(s.DureeService);
    t.Etat = s.EtatService;
    t.Cause = s.CauseEchec;
    t.Professeur = static_cast<std::int32_t>(s.Professeur);
    t.EstRattache = s.EstRattache;
    auto feuille = [&](std::uint32_t f) {
      const TServiceRepartition& x = parNumero[f];
      TFeuille l;
      l.Service = f;
      l.Matiere = x.Matiere;
      l.Centiemes = x.DureeService;
      l.Classes = classesDe[f];
      l.Cours = coursDe[f];
      t.Feuilles.push_back(std::move(l));
    };
    const auto e = enfants.find(n);
    // A head without children is its own single leaf. With children, the leaves are those children
    // and the head contributes its duration, discipline and initial teacher. Feuilles is therefore
    // not empty, which ConstruireCandidats needs for front().
    if (s.NombreDeFils == 0 || e == enfants.end())
      feuille(n);
    else
      for (std::uint32_t f : e->second) feuille(f);
    indexTetes_[n] = tetes_.size();
    tetes_.push_back(std::move(t));
  }
  WinClasse::Unite().Parcourir(0, [&] {
    niveauDeClasse_[WinClasse::Unite().NumeroCourant()] = WinClasse::Unite().Tampon()->Niveau;
    return false;
  });
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut(),
                      nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  WinProfesseur::Unite().Parcourir(0, [&] {
    const std::uint32_t n = WinProfesseur::Unite().NumeroCourant();
    // The two placeholder teachers are not loaded. Prof returns null for them, so they never
    // become candidates and count as no teacher in the duration updates.
    if (n == defaut || n == nonDesigne) return false;
    const TProfesseur& p = *WinProfesseur::Unite().Tampon();
    TProf t;
    t.Numero = n;
    t.Discipline = p.Discipline;
    t.NombreDOccurences = p.NombreDOccurences;
    t.QuotiteService = p.QuotiteService;
    t.MaxHeuresServices = p.MaxHeuresServices;
    t.DureeRestante = p.DureeRestante;
    // Both calls read the current teacher record, so they have to be made inside the walk.
    t.AHE = WinProfesseur::AHEProfesseurCourant();
    t.Decharge = WinProfesseur::DechargeProfesseurCourant();
    indexProfs_[n] = profs_.size();
    profs_.push_back(std::move(t));
    return false;
  });
  // Has to follow the loading of the teachers, since Prof finds nobody before that.
  for (const TServiceTete& s : tetes_)
    if (s.Etat == SR::VerrouilleRepart)
      if (TProf* p = Prof(static_cast<std::uint32_t>(s.Professeur))) p->DureeVerrouillee += s.Minutes;
  PM::Unite().Parcourir(0, [&] {
    const TRelationProfMatiere& r = *PM::Unite().Tampon();
    if (TProf* p = Prof(r.Professeur)) {
      p->Matieres[r.Matiere] = r.MatierePrincipale;
      Inserer(profsDeMatiere_[r.Matiere], r.Professeur);
    }
    return false;
  });
  PN::Unite().Parcourir(0, [&] {
    const TRelationProfNiveau& r = *PN::Unite().Tampon();
    if (TProf* p = Prof(r.Professeur)) {
      TNiveauProf n;
      n.Enregistrement = PN::Unite().NumeroCourant();
      n.Niveau = r.Niveau;
      n.Ordre = static_cast<std::int32_t>(r.Ordre);
      n.NombreMaxClasses = static_cast<std::int32_t>(r.NombreMaxClasses);
      p->Niveaux.push_back(n);
    }
    return false;
  });
  PI::Unite().Parcourir(0, [&] {
    const TRelationProfsIncompatibles& r = *PI::Unite().Tampon();
    // A pair naming the same teacher twice marks him as unable to teach two subjects to one class.
    // Any other pair is entered on both sides, so testing either teacher is enough.
    if (r.Professeur1 == r.Professeur2) {
      if (TProf* p = Prof(r.Professeur1)) p->AutoIncompatible = true;
    } else {
      if (TProf* p = Prof(r.Professeur1)) Inserer(p->Incompatibles, r.Professeur2);
      if (TProf* p = Prof(r.Professeur2)) Inserer(p->Incompatibles, r.Professeur1);
    }
    return false;
  });
}

// ---- Records with their numbers: the smallest free number is used again.

std::uint32_t TRepartiteur::NouveauGroupe() {
  std::uint32_t g;
  // Growing the vector can move all groups, so callers take a reference only after this call. A
  // reused record is reset first, because it would otherwise keep the data of its last use.
  if (!groupesLibres_.empty()) {
    g = *groupesLibres_.begin();
    groupesLibres_.erase(groupesLibres_.begin());
    groupes_[g] = TGroupe{};
  } else {
    g = static_cast<std::uint32_t>(groupes_.size());
    groupes_.emplace_back();
  }
  groupes_[g].Vivant = true;
  return g;
}

// Follows the same numbering as the groups. The numbers matter beyond storage, since equal notes
// are settled in favour of the smaller candidate number.
std::uint32_t TRepartiteur::NouveauCandidat() {
  std::uint32_t c;
  if (!candidatsLibres_.empty()) {
    c = *candidatsLibres_.begin();
    candidatsLibres_.erase(candidatsLibres_.begin());
    candidats_[c] = TCandidat{};
  } else {
    c = static_cast<std::uint32_t>(candidats_.size());
    candidats_.emplace_back();
  }
  candidats_[c].Vivant = true;
  return c;
}

// Removes every trace before the number is freed: candidates leave their teachers' lists and the
// course and class indexes drop the group. A trace left behind would later point at another group
// under the same number.
void TRepartiteur::SupprimerGroupe(std::uint32_t g) {
  TGroupe& x = groupes_[g];
  for (std::uint32_t c : x.Candidats) {
    if (TProf* p = Prof(candidats_[c].Professeur)) Retirer(p->Candidatures, c);
    candidats_[c].Vivant = false;
    candidatsLibres_.insert(c);
  }
  for (std::uint32_t k : x.Cours) Retirer(groupesDeCours_[k], g);
  for (const TClasseGroupe& k : x.Classes) Retirer(groupesDeClasse_[k.Classe], g);
  for (std::uint32_t s : x.Services)
    if (Tete(s).Groupe == static_cast<std::int32_t>(g)) Tete(s).Groupe = 0;
  x = TGroupe{};
  groupesLibres_.insert(g);
}

// A head service's classes, courses, subjects and levels join the group.
void TRepartiteur::AjouterServiceAuGroupe(TGroupe& g, const TServiceTete& s) {
  // The number is worked out from the address, so g must be an element of groupes_ and not a copy.
  const std::uint32_t numero = static_cast<std::uint32_t>(&g - groupes_.data());
  for (const TFeuille& l : s.Feuilles) {
    for (std::uint32_t k : l.Classes) {
      const auto it = std::lower_bound(g.Classes.begin(), g.Classes.end(), k,
                                       [](const TClasseGroupe& c, std::uint32_t v) { return c.Classe < v; });
      if (it != g.Classes.end() && it->Classe == k) {
        // Two different subjects for one class turn the entry into 0, and it stays 0. A class met
        // with subject 2 and then with subject 7 ends as 0, even if subject 2 comes again.
        if (it->Matiere != l.Matiere) it->Matiere = 0;
      } else {
        g.Classes.insert(it, TClasseGroupe{k, l.Matiere});
        Inserer(groupesDeClasse_[k], numero);
      }
      const auto n = niveauDeClasse_.find(k);
      if (n != niveauDeClasse_.end() && n->second != 0) {
        const auto jt = std::lower_bound(g.Niveaux.begin(), g.Niveaux.end(), n->second,
                                         [](const auto& p, std::uint32_t v) { return p.first < v; });
        // The duration is added once per class: a leaf of 60 minutes with two classes of the same
        // level adds 120 to that level. Classes without a level add nothing.
        if (jt != g.Niveaux.end() && jt->first == n->second)
          jt->second += Minutes(l.Centiemes);
        else
          g.Niveaux.insert(jt, {n->second, Minutes(l.Centiemes)});
      }
    }
    for (std::uint32_t c : l.Cours)
      if (Inserer(g.Cours, c)) Inserer(groupesDeCours_[c], numero);
    Inserer(g.Matieres, l.Matiere);
  }
}

// Fills the services, classes, levels and courses first, because the candidate tests read them
// from the group. The group exists even when nobody can take it, and then holds its first service
// alone.
std::uint32_t TRepartiteur::ConstruireGroupe(std::size_t tete, Mode mode) {
  const std::uint32_t g = NouveauGroupe();
  TServiceTete& h = tetes_[tete];
  {
    TGroupe& x = groupes_[g];
    x.ProfDeLaDiscipline = h.ProfDeLaDiscipline;
    x.Discipline = h.Discipline;
    x.Duree = h.Minutes;
    x.Services = {h.Numero};
    AjouterServiceAuGroupe(x, h);
  }
  if (!ConstruireCandidats(g)) {
    // Taken off the pending list since no group was extended here that could do it, and the group
    // keeps the cause ConstruireCandidats gave it.
    Retirer(attente_, h.Numero);
    return g;
  }
  if (mode != Mode::Seul) Etendre(g, mode);
  return g;
}

// The teachers of the first leaf's subject who teach every leaf's subject,
// each evaluated; the admissible ones become candidates.
bool TRepartiteur::ConstruireCandidats(std::uint32_t g) {
  const TServiceTete& h = Tete(groupes_[g].Services.front());
  const TFeuille& f = h.Feuilles.front();
  bool ajoute = false, unPasse = false;
  std::int32_t causeMax = 0;
  // Starting from the teachers of the first leaf's subject is enough: whoever can take the service
  // teaches that subject too. The loop then drops those missing one of the others.
  const auto it = profsDeMatiere_.find(f.Matiere);
  if (it != profsDeMatiere_.end())
    for (std::uint32_t numero : it->second) {
      TProf* t = Prof(numero);
      if (!t) continue;
      std::int64_t principale = 0;
      bool toutes = true;
      for (const TFeuille& l : h.Feuilles) {
        const auto m = t->Matieres.find(l.Matiere);
        if (m == t->Matieres.end()) {
          toutes = false;
          break;
        }
        // Sums the leaves whose subject is a main one for this teacher. Leaves of 100 and 200 with
        // only the first a main subject give 100, which later raises his note.
        principale += (m->second ? 1 : 0) * static_cast<std::int64_t>(l.Centiemes);
      }
      if (!toutes) continue;
      unPasse = true;
      std::int32_t ordre = 0;
      const std::uint8_t cause = EvaluerProfesseur(*t, g, false, ordre);
      if (cause != 0) {
        // Refusals matter only while no candidate has been found. Of several causes the highest
        // number is kept.
        if (!ajoute) causeMax = std::max<std::int32_t>(causeMax, cause);
        continue;
      }
      const std::uint32_t c = NouveauCandidat();
      TCandidat& x = candidats_[c];
      x.Groupe = g;
      x.Professeur = numero;
      x.DureeMatierePrincipale = Enroule(principale);
      x.OrdreNiveaux = ordre;
      // Counts the whole service when he is the initial teacher, else nothing. Etendre adds the
      // minutes of each joining service that names him as well.
      x.DureeProfInitial = h.ProfInitial == numero ? h.Minutes : 0;
      x.DureeDiscipline =
          h.Discipline != disciplineParDefaut_ && h.Discipline != 0 && h.Discipline == t->Discipline
              ? h.Minutes
              : 0;
      Inserer(groupes_[g].Candidats, c);
      Inserer(t->Candidatures, c);
      ajoute = true;
    }
  // If nobody teaches all the subjects, the cause is the subject one. Otherwise it is the highest
  // cause met in the tests.
  if (!ajoute) groupes_[g].Cause = unPasse ? causeMax : PasDeProfPourMatiere;
  return ajoute;
}

// The tests in their order; the first that fails gives the cause (0 when
// admissible).
std::uint8_t TRepartiteur::EvaluerProfesseur(TProf& t, std::uint32_t g, bool avecMatieres,
                                            std::int32_t& ordre) {
  const TGroupe& x = groupes_[g];
  // Causes asks for this test because it may be given any teacher. ConstruireCandidats has already
  // checked the subjects and passes false.
  if (avecMatieres)
    for (std::uint32_t m : x.Matieres)
      if (!t.Matieres.count(m)) return PasDeProfPourMatiere;
  std::int64_t somme = 0;
  for (const auto& [niveau, minutes] : x.Niveaux) {
    const TNiveauProf* n = t.Niveau(niveau);
    if (!n) return PasDeProfPourNiveau;
    // Weights the teacher's order for a level by the minutes spent there: order 2 for 60 minutes
    // and order 1 for 120 give 240. The sum is subtracted in the note, so a lower one is
    // preferred.
    somme += static_cast<std::int64_t>(n->Ordre) * minutes;
  }
  ordre = Enroule(somme);
  // Discipline 0 and the default discipline impose nothing, even when the service asks for a
  // teacher of its discipline.
  if (x.ProfDeLaDiscipline && x.Discipline != disciplineParDefaut_ && x.Discipline != 0 &&
      t.Discipline != x.Discipline)
    return PasDeProfPourDiscipline;
  // A child's teacher is read from its head, where the run keeps it.
  const auto prof = [&](std::uint32_t service) {
    return static_cast<std::uint32_t>(Tete(TeteDe(service)).Professeur);
  };
  // He is refused if he already has one of these classes in another subject. A group entry with
  // Matiere 0 conflicts with any service he holds there, since at least one subject differs.
  if (t.AutoIncompatible) {
    if (x.MultiMatiereParClasse) return ProfAutoIncompatible;
    for (const TClasseGroupe& k : x.Classes) {
      const auto it = servicesDeClasse_.find(k.Classe);
      if (it == servicesDeClasse_.end()) continue;
      for (std::uint32_t s : it->second)
        if (pereDe_.count(s) && prof(s) == t.Numero && (k.Matiere == 0 || k.Matiere != matiereDe_[s]))
          return ProfAutoIncompatible;
    }
  }
  // Looks at each service of the group's classes, in whatever state, for a teacher listed as
  // incompatible with this one.
  for (const TClasseGroupe& k : x.Classes) {
    const auto it = servicesDeClasse_.find(k.Classe);
    if (it == servicesDeClasse_.end()) continue;
    for (std::uint32_t s : it->second) {
      if (!pereDe_.count(s)) continue;
      const std::uint32_t p = prof(s);
      if (p != 0 && p != t.Numero && Contient(t.Incompatibles, p)) return ProfsIncompatibles;
    }
  }
  for (std::uint32_t c : x.Cours) {
    const auto it = servicesDeCours_.find(c);
    if (it == servicesDeCours_.end()) continue;
    for (std::uint32_t s : it->second) {
      const std::uint32_t pere = TeteDe(s);
      // Services of the group itself are skipped, since they would go to the same teacher anyway.
      // The rest of the loop is about services outside it that share the course.
      if (pere == 0 || Contient(x.Services, pere)) continue;
      const TServiceTete& p = Tete(pere);
      if (p.Etat != SR::Attribue && p.Etat != SR::VerrouilleRepart) continue;
      const auto autre = static_cast<std::uint32_t>(p.Professeur);
      // Two services on one course need two different teachers, so holding the other one is a
      // refusal. With the availability setting on, both must also have a common run of free places
      // for the course.
      if (autre == t.Numero) return MemeProfPourCoursComplexe;
      if (indispos_ && autre != 0 && !CreneauxCommuns(t.Numero, autre, c))
        return IncompatibiliteIndispProfs;
    }
  }
  return 0;
}

// The head services of the same subject in the group's classes join while
// some teacher can take them all.
void TRepartiteur::Etendre(std::uint32_t g, Mode mode) {
  // After each join the scan starts again at 0. Services is kept sorted, so a smaller number
  // shifts the positions, and the joined service brings classes through which others may come in.
  std::size_t i = 0;
  while (i < groupes_[g].Services.size()) {
    bool rejoint = false;
    const TServiceTete& hs = Tete(groupes_[g].Services[i]);
    for (const TFeuille& l : hs.Feuilles) {
      for (std::uint32_t k : l.Classes) {
        const auto it = servicesDeClasse_.find(k);
        if (it == servicesDeClasse_.end()) continue;
        const Liste services = it->second;
        for (std::uint32_t s : services) {
          const std::uint32_t pere = TeteDe(s);
          if (pere == 0 || matiereDe_[s] != l.Matiere) continue;
          TServiceTete& p = Tete(pere);
          TGroupe& x = groupes_[g];
          // Services already given, settled in a group by an earlier cycle or present in this
          // group are left out.
          if (p.Etat != 0 || p.EstRattache || Contient(x.Services, pere)) continue;
          if (p.ProfDeLaDiscipline != x.ProfDeLaDiscipline) continue;
          // The default discipline fits any other. Two different real disciplines keep the
          // services apart.
          if (p.Discipline != x.Discipline && p.Discipline != disciplineParDefaut_ &&
              x.Discipline != disciplineParDefaut_)
            continue;
          bool coursCommun = false;
          for (const TFeuille& f : p.Feuilles)
            for (std::uint32_t c : f.Cours) coursCommun = coursCommun || Contient(x.Cours, c);
          // Services sharing a course cannot go to one teacher, the rule EvaluerProfesseur
          // applies, so they may not share a group either.
          if (coursCommun) continue;
          bool multi = false;
          if (!PeutRattacher(g, p, multi)) {
            // A refused service becomes the start of a rival group in the same cycle, and
            // ConstruireGroupes then keeps the best of them.
            if (mode == Mode::Collecte) Inserer(attente_, pere);
            continue;
          }
          // PeutRattacher has already dropped the candidates who cannot take the new service, so
          // the loop below credits only those who remain.
          TGroupe& y = groupes_[g];
          for (std::uint32_t c : y.Candidats)
            if (candidats_[c].Professeur == p.ProfInitial) candidats_[c].DureeProfInitial += p.Minutes;
          Inserer(y.Services, pere);
          y.Duree += p.Minutes;
          // A group that began with the default discipline takes the real one here, which narrows
          // what may join afterwards.
          if (p.Discipline != disciplineParDefaut_) y.Discipline = p.Discipline;
          if (multi) y.MultiMatiereParClasse = true;
          AjouterServiceAuGroupe(y, p);
          if (mode == Mode::Simple) Retirer(attente_, pere);
          rejoint = true;
          break;
        }
        if (rejoint) break;
      }
      if (rejoint) break;
    }
    i = rejoint ? 0 : i + 1;
  }
}

bool TRepartiteur::PeutRattacher(std::uint32_t g, const TServiceTete& p, bool& multi) {
  TGroupe& x = groupes_[g];
  // The tests work on this copy, and the group's candidates are touched only after all of them
  // pass. A refusal therefore leaves the group as it was.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> restants;  // teacher, candidate
  for (std::uint32_t c : x.Candidats) restants.emplace_back(candidats_[c].Professeur, c);
  auto retirer = [&](auto&& refuse) {
    restants.erase(std::remove_if(restants.begin(), restants.end(),
                                  [&](const auto& r) { return refuse(*Prof(r.first)); }),
                   restants.end());
    // False once nobody is left, and the caller then refuses the service at once. Etendre is
    // called only for groups with candidates, so the list does not start empty.
    return !restants.empty();
  };
  if (!x.MultiMatiereParClasse)
    for (const TFeuille& l : p.Feuilles)
      for (std::uint32_t k : l.Classes)
        if (const TClasseGroupe* cg = x.Classe(k); cg && (cg->Matiere == 0 || cg->Matiere != l.Matiere))
          multi = true;
  if (multi && !retirer([](const TProf& t) { return t.AutoIncompatible; })) return false;
  // Only subjects new to the group are tested, because the current candidates already teach the
  // others. The levels and classes below follow the same rule.
  for (const TFeuille& l : p.Feuilles)
    if (!Contient(x.Matieres, l.Matiere) &&
        !retirer([&](const TProf& t) { return !t.Matieres.count(l.Matiere); }))
      return false;
  for (const TFeuille& l : p.Feuilles)
    for (std::uint32_t k : l.Classes) {
      const auto n = niveauDeClasse_.find(k);
      if (n == niveauDeClasse_.end() || n->second == 0 || x.ANiveau(n->second)) continue;
      if (!retirer([&](TProf& t) { return t.Niveau(n->second) == nullptr; })) return false;
    }
  for (const TFeuille& l : p.Feuilles)
    for (std::uint32_t k : l.Classes) {
      if (x.Classe(k)) continue;
      const auto it = servicesDeClasse_.find(k);
      if (it == servicesDeClasse_.end()) continue;
      if (!retirer([&](const TProf& t) {
            for (std::uint32_t s : it->second) {
              const std::uint32_t pere = TeteDe(s);
              if (pere == 0) continue;
              const auto autre = static_cast<std::uint32_t>(Tete(pere).Professeur);
              if (autre != 0 && autre != t.Numero && Contient(t.Incompatibles, autre)) return true;
            }
            return false;
          }))
        return false;
    }
  // The candidates of the teachers removed go.
  Liste gardes;
  for (const auto& r : restants) Inserer(gardes, r.second);
  // Walks a copy, as Retirer shortens the group's own list inside the loop.
  for (std::uint32_t c : Liste(x.Candidats))
    if (!Contient(gardes, c)) {
      if (TProf* t = Prof(candidats_[c].Professeur)) Retirer(t->Candidatures, c);
      candidats_[c].Vivant = false;
      candidatsLibres_.insert(c);
      Retirer(x.Candidats, c);
    }
  return true;
}

// Each round settles one group: a starting service, the rival groups grown from the services it
// could not take, then a choice. At least the services of the kept group are marked, so the next
// round has fewer to consider.
void TRepartiteur::ConstruireGroupes() {
  while (!Interrompu()) {
    // The first head service not given and not yet taken into a group.
    std::size_t tete = tetes_.size();
    for (std::size_t i = 0; i < tetes_.size(); ++i)
      if (tetes_[i].Etat == 0 && !tetes_[i].EstRattache &&
          (tete == tetes_.size() || tetes_[i].Numero < tetes_[tete].Numero))
        tete = i;
    if (tete == tetes_.size()) break;
    attente_.clear();
    std::vector<std::uint32_t> cycle{ConstruireGroupe(tete, Mode::Collecte)};
    // The list shrinks with each turn: the starting service leaves it, and services that joined
    // its group have been taken off by Etendre. In Simple mode nothing is added.
    while (!attente_.empty()) {
      const std::uint32_t s = attente_.front();
      cycle.push_back(ConstruireGroupe(indexTetes_.at(s), Mode::Simple));
      Retirer(attente_, s);
    }
    std::uint32_t garde = 0;
    // The group with the most services wins, and the smaller number wins a tie. With groups of 3,
    // 2 and 3 services, the first is kept.
    for (std::uint32_t g : cycle)
      if (garde == 0 || groupes_[g].Services.size() > groupes_[garde].Services.size() ||
          (groupes_[g].Services.size() == groupes_[garde].Services.size() && g < garde))
        garde = g;
    for (std::uint32_t g : cycle)
      if (g != garde) SupprimerGroupe(g);
    // Only the winner's services are marked. Those of the deleted groups stay open unless they are
    // in the winner too, and a later round takes them up.
    for (std::uint32_t s : groupes_[garde].Services) {
      Tete(s).EstRattache = true;
      Tete(s).Groupe = static_cast<std::int32_t>(garde);
    }
  }
}

// Excluded candidates do not count, so the key falls as a group runs out of teachers and
// RepartirGroupes takes it sooner.
void TRepartiteur::EvaluerGroupe(std::uint32_t g) {
  TGroupe& x = groupes_[g];
  std::int64_t n = 0, somme = 0;
  for (std::uint32_t c : x.Candidats) {
    if (candidats_[c].Exclu) continue;
    ++n;
    TProf& t = *Prof(candidats_[c].Professeur);
    for (const auto& niveau : x.Niveaux)
      if (const TNiveauProf* r = t.Niveau(niveau.first)) somme += r->Ordre;
  }
  Fixer(x.Cle, CleGroupe(n, somme, x.Duree));
}

// Counts the teacher's other levels that he ranks the same as one of the group's and that have no
// more minutes so far. If he ranks A and B equally, with 300 minutes at A and 120 at B, a group at
// A scores 1. The note loses that much, which evens out his levels.
std::int32_t TRepartiteur::NombreNiveauxEquivalents(TProf& t, const TGroupe& g) {
  std::int32_t n = 0;
  for (const auto& niveau : g.Niveaux) {
    const TNiveauProf* r = t.Niveau(niveau.first);
    if (!r) continue;
    for (const TNiveauProf& autre : t.Niveaux)
      if (&autre != r && autre.Ordre == r->Ordre && autre.Niveau != niveau.first &&
          !g.ANiveau(autre.Niveau) &&
          static_cast<std::uint32_t>(autre.DureeNiveau) <= static_cast<std::uint32_t>(r->DureeNiveau))
        ++n;
  }
  return n;
}

void TRepartiteur::NoterCandidat(std::uint32_t c) {
  TCandidat& x = candidats_[c];
  // An excluded candidate keeps his last note, and PlacerGroupe still uses it to rank him.
  if (x.Exclu) return;
  const std::int32_t n = NombreNiveauxEquivalents(*Prof(x.Professeur), groupes_[x.Groupe]);
  Fixer(x.Note, NoteCandidat(x.DureeProfInitial, x.DureeDiscipline, x.OrdreNiveaux,
                             x.DureeMatierePrincipale, n));
}

// Returns 0 when there is no candidate or all are excluded. In the second case the highest
// exclusion cause is stored in the group; in the first the cause found while building stays.
std::uint32_t TRepartiteur::MeilleurProfesseur(std::uint32_t g) {
  TGroupe& x = groupes_[g];
  if (x.Candidats.empty()) return 0;
  std::uint32_t meilleur = 0;
  std::int32_t causeMax = 0;
  for (std::uint32_t c : x.Candidats) {
    if (candidats_[c].Exclu) {
      causeMax = std::max(causeMax, candidats_[c].CauseExclusion);
      continue;
    }
    NoterCandidat(c);
    // The comparison is strict and candidates come in ascending order, so equal notes go to the
    // smaller number.
    if (meilleur == 0 || candidats_[c].Note > candidats_[meilleur].Note) meilleur = c;
  }
  if (meilleur != 0) return candidats_[meilleur].Professeur;
  Fixer(x.Cause, causeMax);
  return 0;
}

// Copies the group's state, cause and teacher to its services. The cause and teacher must
// therefore be set before the call.
void TRepartiteur::FixerEtatGroupe(std::uint32_t g, std::int32_t etat) {
  TGroupe& x = groupes_[g];
  Fixer(x.Etat, etat);
  for (std::uint32_t s : x.Services) {
    TServiceTete& t = Tete(s);
    Fixer(t.Etat, x.Etat);
    Fixer(t.Cause, x.Cause);
    Fixer(t.Professeur, x.Professeur);
  }
}

// Moves a group from its present teacher to t, or to nobody when t is 0. The totals are not
// touched here: the caller runs MettreAJourDurees afterwards.
void TRepartiteur::AttribuerGroupe(std::uint32_t g, std::uint32_t t, bool echec, std::uint8_t cause) {
  TGroupe& x = groupes_[g];
  if (static_cast<std::uint32_t>(x.Professeur) == t) return;
  if (TProf* o = Prof(static_cast<std::uint32_t>(x.Professeur))) {
    Fixer(o->DureeRestante, Enroule(static_cast<std::int64_t>(o->DureeRestante) + x.Duree));
    Liste niveaux;
    // The levels come before the exclusions, which need both the list filled here and the new
    // class counts.
    MettreAJourNiveaux(*o, g, false, niveaux);
    MettreAJourExclusions(*o, g, false, niveaux);
  }
  TProf* n = Prof(t);
  if (n) {
    Fixer(n->DureeRestante, Enroule(static_cast<std::int64_t>(n->DureeRestante) - x.Duree));
    Liste niveaux;
    MettreAJourNiveaux(*n, g, true, niveaux);
    MettreAJourExclusions(*n, g, true, niveaux);
  }
  Fixer(x.Professeur, n ? static_cast<std::int32_t>(t) : 0);
  // A cause is recorded only for a failure. A group taken back to be placed elsewhere ends as not
  // given and keeps its old cause.
  if (!n && echec) Fixer(x.Cause, cause);
  FixerEtatGroupe(g, n ? SR::Attribue : echec ? SR::EnEchecRepart : SR::NonAttribue);
}

// Adds or removes the group at each of its levels and returns in niveaux those whose class limit
// was just reached or just left.
void TRepartiteur::MettreAJourNiveaux(TProf& t, std::uint32_t g, bool ajout, Liste& niveaux) {
  const TGroupe& x = groupes_[g];
  for (const auto& [niveau, minutes] : x.Niveaux) {
    TNiveauProf* r = t.Niveau(niveau);
    if (!r) continue;
    Fixer(r->DureeNiveau, Enroule(static_cast<std::int64_t>(r->DureeNiveau) + (ajout ? minutes : -minutes)));
    for (const TClasseGroupe& k : x.Classes) {
      std::int32_t& nombre = compteurs_[{k.Classe, r->Enregistrement}];
      if (ajout) {
        Fixer(nombre, nombre + 1);
        // A class counts once per level however many groups bring it. A second group with the same
        // class takes the counter from 1 to 2 and leaves NombreClasses alone; the reverse holds on
        // removal.
        if (nombre == 1) {
          Fixer(r->NombreClasses, r->NombreClasses + 1);
          if (r->NombreMaxClasses != 0 && r->NombreClasses >= r->NombreMaxClasses) Inserer(niveaux, niveau);
        }
      } else if (nombre > 0) {
        Fixer(nombre, nombre - 1);
        if (nombre == 0) {
          Fixer(r->NombreClasses, r->NombreClasses - 1);
          // Lists the level only when the count drops off the limit itself. With a maximum of 3,
          // going from 3 to 2 qualifies; going from 4 to 3 does not, since the level is still
          // full.
          if (r->NombreMaxClasses != 0 && r->NombreMaxClasses == r->NombreClasses + 1)
            Inserer(niveaux, niveau);
        }
      }
    }
  }
}

bool TRepartiteur::PartagentCours(const TGroupe& a, const TGroupe& b) const {
  for (std::uint32_t c : a.Cours)
    if (Contient(b.Cours, c)) return true;
  return false;
}

// Sets Exclu to 1 or 0 on the candidacies that the move of g touches: the teacher's own, those of
// his incompatible teachers in the same classes and, with the availability setting on, those of
// other teachers on the same courses.
void TRepartiteur::MettreAJourExclusions(TProf& t, std::uint32_t g, bool ajout, const Liste& niveaux) {
  const std::int32_t valeur = ajout ? 1 : 0;
  const TGroupe& x = groupes_[g];
  for (std::uint32_t c : Liste(t.Candidatures)) {
    TCandidat& k = candidats_[c];
    // A candidacy already in the wanted state is left alone, so when several causes apply the
    // first one recorded stays.
    if (k.Groupe == g || k.Exclu == valeur) continue;
    const TGroupe& autre = groupes_[k.Groupe];
    std::int32_t cause = 0;
    if (t.AutoIncompatible) {
      for (const TClasseGroupe& cg : autre.Classes) {
        const TClasseGroupe* dansG = x.Classe(cg.Classe);
        if (cg.Matiere == 0 || (dansG && dansG->Matiere != cg.Matiere)) cause = ProfAutoIncompatible;
      }
    }
    if (cause == 0 && PartagentCours(x, autre)) cause = MemeProfPourCoursComplexe;
    if (cause == 0) {
      bool niveauTouche = false;
      for (std::uint32_t n : niveaux) niveauTouche = niveauTouche || autre.ANiveau(n);
      if (niveauTouche) {
        // When a group is taken away, one freed level is not enough: the other group may have a
        // second level that is still full, and the candidacy then stays excluded.
        bool plusAuMax = true;
        for (const auto& n : autre.Niveaux)
          if (const TNiveauProf* r = t.Niveau(n.first);
              r && r->NombreMaxClasses != 0 && r->NombreClasses >= r->NombreMaxClasses)
            plusAuMax = false;
        if (ajout || plusAuMax) cause = MaxClasseAtteintPourNiveau;
      }
    }
    if (cause == 0) continue;
    Fixer(k.Exclu, valeur);
    Fixer(k.CauseExclusion, cause);
  }
  for (std::uint32_t i : t.Incompatibles) {
    TProf* autre = Prof(i);
    if (!autre) continue;
    for (std::uint32_t c : autre->Candidatures) {
      TCandidat& k = candidats_[c];
      if (ajout && k.Exclu) continue;
      bool classe = false;
      for (const TClasseGroupe& cg : groupes_[k.Groupe].Classes) classe = classe || x.Classe(cg.Classe);
      if (!classe || k.Exclu == valeur) continue;
      Fixer(k.Exclu, valeur);
      Fixer(k.CauseExclusion, ProfsIncompatibles);
    }
  }
  if (!indispos_) return;
  for (std::uint32_t cours : x.Cours)
    for (std::uint32_t autreGroupe : groupesDeCours_[cours]) {
      if (autreGroupe == g) continue;
      for (std::uint32_t c : groupes_[autreGroupe].Candidats) {
        TCandidat& k = candidats_[c];
        if ((ajout && k.Exclu) || k.Professeur == t.Numero) continue;
        if (!CreneauxCommuns(k.Professeur, t.Numero, cours)) {
          Fixer(k.Exclu, valeur);
          Fixer(k.CauseExclusion, IncompatibiliteIndispProfs);
        }
      }
    }
}

// Recomputes the keys of open groups where the teacher, or one incompatible with him, is still a
// candidate who is not excluded. With the availability setting on, the open groups on the same
// courses follow.
void TRepartiteur::ReevaluerGroupesDuProfesseur(std::uint32_t t, std::uint32_t g) {
  auto reevaluer = [&](std::uint32_t professeur) {
    if (TProf* p = Prof(professeur))
      for (std::uint32_t c : p->Candidatures)
        if (!candidats_[c].Exclu && groupes_[candidats_[c].Groupe].Etat == 0)
          EvaluerGroupe(candidats_[c].Groupe);
  };
  reevaluer(t);
  if (TProf* p = Prof(t))
    for (std::uint32_t i : Liste(p->Incompatibles)) reevaluer(i);
  if (!indispos_) return;
  for (std::uint32_t cours : groupes_[g].Cours)
    for (std::uint32_t autre : groupesDeCours_[cours])
      if (groupes_[autre].Etat == 0) EvaluerGroupe(autre);
}

// Must run after AttribuerGroupe, since it works back from the remaining durations already changed
// there.
void TRepartiteur::MettreAJourDurees(std::uint32_t g, std::uint32_t nouveau, std::uint32_t ancien,
                                     bool redessiner) {
  const std::int32_t d = groupes_[g].Duree;
  if (const TProf* o = Prof(ancien)) {
    Fixer(*totalAttribue_, *totalAttribue_ - d);
    const std::int32_t r = o->DureeRestante;
    // Takes off the part of the group that was overrun. With d = 120 and 30 left after giving it
    // back, he stood at -90 before, so 90 goes. If he is still at 0 or below, the whole 120 was
    // overrun.
    if (r < d) Fixer(*totalDepasse_, *totalDepasse_ - (r > 0 ? d - r : d));
  }
  if (const TProf* n = Prof(nouveau)) {
    Fixer(*totalAttribue_, *totalAttribue_ + d);
    const std::int32_t r = n->DureeRestante;
    // Adds only the overrun this group causes. With d = 120, a remainder of -50 adds 50, while
    // -200 adds 120 because he was already over.
    if (r < 0) Fixer(*totalDepasse_, *totalDepasse_ + std::min(d, -r));
  }
  if (redessiner && obs_) obs_->AfficherDurees();
}

bool TRepartiteur::CreneauxCommuns(std::uint32_t u, std::uint32_t t, std::uint32_t cours) {
  // The smaller teacher number goes first, so both argument orders share one entry. The test
  // itself treats the two teachers alike.
  const auto cle = std::make_tuple(std::min(u, t), std::max(u, t), cours);
  const auto it = creneaux_.find(cle);
  if (it != creneaux_.end()) return it->second;
  const bool r = ProfesseursOntCreneauxCommuns(u, t, cours);
  creneaux_[cle] = r;
  return r;
}

// ---- The passes.

void TRepartiteur::RepartirGroupes() {
  std::int32_t nombre = 0;
  for (std::uint32_t g = 1; g < groupes_.size(); ++g) nombre += groupes_[g].Vivant ? 1 : 0;
  if (obs_) obs_->FixerProgressionMax(nombre);
  for (;;) {
    std::uint32_t g = 0;
    // Chosen again on each turn because every assignment can change the keys. The smallest key
    // wins, then the longest duration, then the smallest number.
    for (std::uint32_t i = 1; i < groupes_.size(); ++i) {
      const TGroupe& x = groupes_[i];
      if (!x.Vivant || x.Etat != 0) continue;
      if (g == 0 || x.Cle < groupes_[g].Cle ||
          (x.Cle == groupes_[g].Cle && static_cast<std::uint32_t>(x.Duree) > static_cast<std::uint32_t>(groupes_[g].Duree)))
        g = i;
    }
    if (g == 0 || Interrompu()) break;
    if (obs_) obs_->AvancerProgression();
    const std::uint32_t t = MeilleurProfesseur(g);
    if (t != 0) {
      // The order matters: the assignment updates exclusions and durations, the totals are worked
      // out from the new durations, and the keys from the new exclusions.
      AttribuerGroupe(g, t, false, 0);
      MettreAJourDurees(g, t, 0, true);
      ReevaluerGroupesDuProfesseur(t, g);
    } else {
      // The cause is already in the group, from MeilleurProfesseur or from the building, and is
      // copied to its services here.
      FixerEtatGroupe(g, SR::EnEchecRepart);
    }
    ViderJournal();
  }
}

// Tries to give g to some candidate, moving other groups if needed. On success the moves stand and
// balance has been updated; on failure the state and balance are as on entry. x chooses the margin
// used, as in Marge.
bool TRepartiteur::PlacerGroupe(std::uint32_t g, const TContexte& contexte, std::int32_t& balance, int x) {
  // A chain deeper than the bound fails (and is undone by its caller).
  // A chain deeper than the bound, or one that has tried more moves than
  // its budget, fails (and is undone by its caller).
  if (profondeur_ >= ProfondeurMaxChaine || essais_ >= BudgetChaine) return false;
  ++essais_;
  // Lowers the depth again on whichever return is taken.
  struct TProfondeur {
    std::int32_t& p;
    explicit TProfondeur(std::int32_t& q) : p(q) { ++p; }
    ~TProfondeur() { --p; }
  } profondeur(profondeur_);
  const std::int32_t d = groupes_[g].Duree;
  TTas tas;
  for (std::uint32_t c : Liste(groupes_[g].Candidats)) {
    const TCandidat& k = candidats_[c];
    const TProf& u = *Prof(k.Professeur);
    // Work moves only to a teacher with strictly more margin than the one being relieved, which
    // also rules out that teacher himself.
    if (contexte.Origine != 0 && Marge(u, x) <= contexte.MargeOrigine) continue;
    // When overtime limits are enforced, whoever cannot hold the group within his permitted
    // overtime is not tried at all.
    if (x == 1 && static_cast<std::int64_t>(u.DureeRestante) + u.MaxHeuresServices < d) continue;
    if (Contient(chaine_, u.Numero)) continue;
    if (contexte.Essayes && Contient(*contexte.Essayes, u.Numero)) continue;
    // Only exclusions due to other teachers can be lifted by moving their groups. The remaining
    // causes rule the candidate out.
    if (k.Exclu && k.CauseExclusion != ProfsIncompatibles && k.CauseExclusion != IncompatibiliteIndispProfs)
      continue;
    std::int64_t cle;
    // Ranks the candidates in bands. For a note of 500, one with room to spare gets 100000500, one
    // without gets 500, and an excluded one gets -99999500 and is tried last.
    if (k.Exclu) {
      cle = static_cast<std::int64_t>(k.Note) - 100000000;
    } else {
      NoterCandidat(c);
      cle = k.Note;
      if (static_cast<std::int64_t>(Marge(u, x)) - d > (contexte.Origine ? contexte.MargeOrigine : 0))
        cle += 100000000;
    }
    tas.push({cle, c});
  }
  const std::int32_t balanceEntree = balance;
  // Credits the overrun the present teacher sheds by losing the group: at a margin of -50 with a
  // group of 120, balance gains 50.
  if (const TProf* o = Prof(static_cast<std::uint32_t>(groupes_[g].Professeur))) {
    const std::int32_t c = Marge(*o, x);
    if (c < 0) balance += std::min(d, -c);
  }
  bool place = false;
  while (!Interrompu() && !place && !tas.empty()) {
    const std::uint32_t c = tas.top().Donnee;
    tas.pop();
    const std::uint32_t u = candidats_[c].Professeur;
    const bool exclu = candidats_[c].Exclu != 0;
    // Read before the assignment replaces it, as MettreAJourDurees needs the former teacher.
    const std::uint32_t o = static_cast<std::uint32_t>(groupes_[g].Professeur);
    // Collected before the move, while these candidacies are still open. The assignment will
    // exclude them, and LibererBloquants then looks for those that actually hold a group.
    std::vector<std::uint32_t> bloquants;
    if (exclu) {
      const TProf& pu = *Prof(u);
      for (std::uint32_t i : pu.Incompatibles)
        if (const TProf* pi = Prof(i))
          for (std::uint32_t k : pi->Candidatures) {
            if (candidats_[k].Exclu) continue;
            bool classe = false;
            for (const TClasseGroupe& cg : groupes_[candidats_[k].Groupe].Classes)
              classe = classe || groupes_[g].Classe(cg.Classe);
            if (classe) bloquants.push_back(k);
          }
      if (indispos_)
        for (std::uint32_t cours : groupes_[g].Cours)
          for (std::uint32_t autre : groupesDeCours_[cours]) {
            if (autre == g) continue;
            for (std::uint32_t k : groupes_[autre].Candidats)
              if (!candidats_[k].Exclu && candidats_[k].Professeur != u &&
                  !CreneauxCommuns(candidats_[k].Professeur, u, cours))
                bloquants.push_back(k);
          }
    }
    const std::size_t marque = journal_.size();
    AttribuerGroupe(g, u, false, 0);
    MettreAJourDurees(g, u, o, false);
    const std::int32_t cu = Marge(*Prof(u), x);
    // The overrun this group brings to the new teacher, at most its own duration. Balance pays for
    // it.
    const std::int32_t e = cu < 0 ? std::min(d, -cu) : 0;
    balance -= e;
    // Blocking groups are moved first. The move then stands if balance is still positive, and
    // otherwise u must pass on a group shorter than d. That limit keeps lengths falling along this
    // branch of the chain.
    place = (!exclu || LibererBloquants(bloquants, balance, x)) &&
            (balance > 0 || FaireDeLaPlace(u, d, balance, x));
    if (place) {
      if (x == 0 && obs_) obs_->AfficherDurees();
    } else {
      AnnulerJusqua(marque);
      // Balance is a local amount outside the journal, so e has to be put back by hand.
      balance += e;
      // Remembered so that he is not tried again for another group of the same length. Teachers
      // with incompatibilities are left out, since for them the outcome also depends on the
      // group's classes.
      if (contexte.Essayes && Prof(u)->Incompatibles.empty()) Inserer(*contexte.Essayes, u);
    }
  }
  if (!place) balance = balanceEntree;
  return place;
}

// Finds another teacher for each group that now clashes with the one just placed. False at the
// first that cannot be moved; what was already done is left for the caller to undo.
bool TRepartiteur::LibererBloquants(const std::vector<std::uint32_t>& liste, std::int32_t& balance, int x) {
  for (std::uint32_t k : liste) {
    const TCandidat& c = candidats_[k];
    const std::uint32_t g = c.Groupe, i = c.Professeur;
    // Skips candidacies the move did not exclude, and groups that this teacher does not hold or no
    // longer holds.
    if (!c.Exclu || groupes_[g].Etat != SR::Attribue || static_cast<std::uint32_t>(groupes_[g].Professeur) != i)
      continue;
    AttribuerGroupe(g, 0, false, 0);
    MettreAJourDurees(g, 0, i, false);
    // While his group is being placed he may receive none in the deeper moves. Only the call that
    // added him removes him, so a nested call does not lift an outer ban.
    const bool nouveau = Inserer(chaine_, i);
    const bool ok = PlacerGroupe(g, TContexte{}, balance, x);
    if (nouveau) Retirer(chaine_, i);
    if (!ok) return false;
  }
  return true;
}

// His groups given, longest first (ties by record number).
std::vector<std::uint32_t> TRepartiteur::GroupesDuProfesseur(std::uint32_t t) const {
  // Locked services belong to no group, so they do not appear here and are not moved.
  std::vector<std::uint32_t> r;
  for (std::uint32_t g = 1; g < groupes_.size(); ++g)
    if (groupes_[g].Vivant && groupes_[g].Etat == SR::Attribue &&
        static_cast<std::uint32_t>(groupes_[g].Professeur) == t)
      r.push_back(g);
  std::stable_sort(r.begin(), r.end(), [&](std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint32_t>(groupes_[a].Duree) > static_cast<std::uint32_t>(groupes_[b].Duree);
  });
  return r;
}

// Moves one group away from t, whichever first succeeds. A limite of 0 accepts all lengths;
// otherwise only shorter groups are tried.
bool TRepartiteur::FaireDeLaPlace(std::uint32_t t, std::int32_t limite, std::int32_t& balance, int x) {
  if (obs_) obs_->TraiterMessages();
  if (Interrompu()) return false;
  TProf& p = *Prof(t);
  const std::int32_t m = Marge(p, x);
  TTas tas;
  for (std::uint32_t g : GroupesDuProfesseur(t)) {
    if (limite != 0 && groupes_[g].Duree >= limite) continue;
    // At a margin of -60, groups of 40, 60 and 90 get 80, 60 and -30. Groups no longer than the
    // overrun thus come first, the shortest leading, then longer ones from the closest up.
    // Equivalent levels add at most 9.
    const std::int64_t f = -static_cast<std::int64_t>(groupes_[g].Duree) - m;
    const std::int64_t cle = (f < 0 ? f : f - m) + std::min(NombreNiveauxEquivalents(p, groupes_[g]), 9);
    tas.push({cle, g});
  }
  Liste essayes;
  const bool avecEssayes = p.Incompatibles.empty();
  std::int32_t dureePrecedente = -1;
  while (!tas.empty() && !Interrompu()) {
    const std::uint32_t g = tas.top().Donnee;
    tas.pop();
    if (groupes_[g].Etat != SR::Attribue || static_cast<std::uint32_t>(groupes_[g].Professeur) != t) continue;
    // Failed teachers are remembered for one duration only: someone who could not take a group of
    // 120 may still take one of 60.
    if (groupes_[g].Duree != dureePrecedente) essayes.clear();
    dureePrecedente = groupes_[g].Duree;
    TContexte contexte{t, m, avecEssayes ? &essayes : nullptr};
    if (PlacerGroupe(g, contexte, balance, x)) return true;
  }
  return false;
}

// Gives each failed group a second chance, now allowing other groups to move. Smaller keys go
// first, then longer durations.
void TRepartiteur::ReprendreGroupesEnEchec() {
  chaine_.clear();
  std::vector<std::uint32_t> echecs;
  for (std::uint32_t g = 1; g < groupes_.size(); ++g)
    if (groupes_[g].Vivant && groupes_[g].Etat == SR::EnEchecRepart) echecs.push_back(g);
  std::stable_sort(echecs.begin(), echecs.end(), [&](std::uint32_t a, std::uint32_t b) {
    const TGroupe &x = groupes_[a], &y = groupes_[b];
    if (x.Cle != y.Cle) return x.Cle < y.Cle;
    return static_cast<std::uint32_t>(x.Duree) > static_cast<std::uint32_t>(y.Duree);
  });
  if (obs_) obs_->FixerProgressionMax(static_cast<std::int32_t>(echecs.size()));
  for (std::uint32_t g : echecs) {
    if (Interrompu()) break;
    if (groupes_[g].Etat != SR::EnEchecRepart) continue;
    // Starting with the group's own duration lets a direct move stand if it causes less overrun
    // than that. For 120 minutes, 30 of overrun leaves 90 and is accepted; a full 120 leaves 0 and
    // needs a further move.
    std::int32_t balance = groupes_[g].Duree;
    // The result is not needed: a group that could not be placed is still in its failed state
    // after the rollback.
    PlacerGroupe(g, TContexte{}, balance, 0);
    ViderJournal();
    if (obs_) obs_->AvancerProgression();
  }
}

// Relieves the most overloaded teacher, one move at a time, and then chooses afresh. A teacher for
// whom no move works goes into faits and is not tried again in this pass.
void TRepartiteur::ResorberDepassements() {
  Liste faits;
  chaine_.clear();
  std::int32_t maximum = 0;
  while (!Interrompu()) {
    std::int32_t n = 0;
    for (const TProf& p : profs_) n += p.DureeRestante < 0 ? 1 : 0;
    maximum = std::max(maximum, n);
    if (maximum != 0 && obs_) {
      obs_->FixerProgressionMax(maximum);
      // Teachers given up on count as done. With a maximum of 5, 3 still over and 1 of them given
      // up, progress shows 3.
      obs_->FixerProgression(maximum + static_cast<std::int32_t>(faits.size()) - n);
    }
    const TProf* choisi = nullptr;
    for (const TProf& p : profs_)
      if (p.DureeRestante < 0 && !Contient(faits, p.Numero) &&
          (!choisi || p.DureeRestante < choisi->DureeRestante))
        choisi = &p;
    if (!choisi) break;
    const std::uint32_t t = choisi->Numero;
    // Starting from 0, a direct move stands only if it sheds more overrun than it causes. Passing
    // 50 minutes of overrun on to someone else as 50 gains nothing and is refused.
    std::int32_t balance = 0;
    if (!FaireDeLaPlace(t, 0, balance, 0)) Inserer(faits, t);
    ViderJournal();
  }
}

void TRepartiteur::LimiterHeuresSupProfesseur(TProf& t) {
  // Overruns within the permitted overtime stay: -90 is accepted with a maximum of 120, and -150
  // is not.
  if (static_cast<std::int64_t>(t.DureeRestante) + t.MaxHeuresServices >= 0) return;
  // What the movable groups may fill. A service of 1080 with 120 of overtime, less 60, 0 and 240
  // for the three deductions, leaves 900. The floor of 0 covers deductions larger than the
  // service.
  const std::int32_t capacite = std::max<std::int32_t>(
      0, t.QuotiteService + t.MaxHeuresServices - t.AHE - t.Decharge - t.DureeVerrouillee);
  const std::vector<std::uint32_t> siens = GroupesDuProfesseur(t.Numero);
  std::vector<std::int32_t> durees;
  for (std::uint32_t g : siens) durees.push_back(groupes_[g].Duree);
  Liste gardes;
  // The indices refer to siens, which is sorted longest first, as ChoisirGroupesConserves expects.
  for (std::size_t i : ChoisirGroupesConserves(capacite, durees)) Inserer(gardes, siens[i]);
  for (std::uint32_t g : siens) {
    if (Contient(gardes, g)) continue;
    // After an interruption the surplus groups are still taken away, but they end as not given
    // instead of failed, and no other teacher is sought.
    const bool interrompu = Interrompu();
    AttribuerGroupe(g, 0, !interrompu, HSMaxProfAtteint);
    MettreAJourDurees(g, 0, t.Numero, true);
    if (!interrompu) {
      chaine_.clear();
      std::int32_t balance = groupes_[g].Duree;
      // With x = 1 the overtime allowance counts as room. If nobody can take the group, it keeps
      // the failed state and the overtime cause set just above.
      PlacerGroupe(g, TContexte{}, balance, 1);
      chaine_.clear();
    }
    ViderJournal();
  }
}

void TRepartiteur::LimiterHeuresSup() {
  // Teachers whose NombreDOccurences is not exactly 1 are left as they are.
  for (TProf& t : profs_)
    if (t.NombreDOccurences == 1) LimiterHeuresSupProfesseur(t);
}

// The refusal causes of a teacher over the groups of the selection.
std::uint16_t TRepartiteur::Causes(std::uint32_t professeur) {
  // One bit per cause, at the position of its number: cause 3 sets the value 8. An unknown teacher
  // gives 0.
  std::uint16_t causes = 0;
  TProf* t = Prof(professeur);
  if (!t) return 0;
  for (std::uint32_t g = 1; g < groupes_.size(); ++g) {
    if (!groupes_[g].Vivant) continue;
    std::uint32_t candidat = 0;
    for (std::uint32_t c : groupes_[g].Candidats)
      if (candidats_[c].Professeur == professeur) candidat = c;
    if (candidat != 0) {
      if (candidats_[candidat].Exclu) causes |= static_cast<std::uint16_t>(1u << candidats_[candidat].CauseExclusion);
      continue;
    }
    std::int32_t ordre = 0;
    // He is no candidate of this group, so the tests are run again to find the reason, this time
    // including the subjects.
    if (const std::uint8_t cause = EvaluerProfesseur(*t, g, true, ordre); cause != 0)
      causes |= static_cast<std::uint16_t>(1u << cause);
  }
  return causes;
}

// ---- Writing the result into the base.

void Reecrire(TUniteTable& unite, std::int32_t position) {
  if (Xi::Modifier(unite.Handle()))
    if (TNetXi* t = unite.TableXi()) t->EcrireModification(1, position);
}

// Stores only records that differ from what the base holds. The unit is moved to each record
// first, because the comparison and the change both go through its buffer.
void TRepartiteur::Ecrire() {
  TGardePosition gardeS(SR::Unite());
  TGardePosition gardeP(WinProfesseur::Unite());
  TGardePosition gardeN(PN::Unite());
  for (const TServiceTete& t : tetes_) {
    if (!SR::Unite().AllerA(t.Numero)) continue;
    TServiceRepartition& s = *SR::Unite().Tampon();
    if (s.EtatService == t.Etat && s.CauseEchec == t.Cause &&
        s.Professeur == static_cast<std::uint32_t>(t.Professeur) && s.EstRattache == t.EstRattache)
      continue;
    s.EtatService = static_cast<std::uint8_t>(t.Etat);
    s.CauseEchec = static_cast<std::uint8_t>(t.Cause);
    s.Professeur = static_cast<std::uint32_t>(t.Professeur);
    s.EstRattache = t.EstRattache;
    Reecrire(SR::Unite(), s.Position);
  }
  for (const TProf& p : profs_) {
    if (WinProfesseur::Unite().AllerA(p.Numero) &&
        WinProfesseur::Unite().Tampon()->DureeRestante != p.DureeRestante) {
      WinProfesseur::Unite().Tampon()->DureeRestante = p.DureeRestante;
      Reecrire(WinProfesseur::Unite(), WinProfesseur::Unite().Tampon()->Position);
    }
    for (const TNiveauProf& n : p.Niveaux)
      if (PN::Unite().AllerA(n.Enregistrement)) {
        TRelationProfNiveau& r = *PN::Unite().Tampon();
        if (r.NombreClasses == static_cast<std::uint32_t>(n.NombreClasses) &&
            r.DureeNiveau == static_cast<std::uint32_t>(n.DureeNiveau))
          continue;
        r.NombreClasses = static_cast<std::uint32_t>(n.NombreClasses);
        r.DureeNiveau = static_cast<std::uint32_t>(n.DureeNiveau);
        Xi::Modifier(PN::Unite().Handle());
      }
  }
}

// The stores of the selection list's teacher choice.
std::unique_ptr<TRepartiteur> tablesSelection_;

// The capacity filled from the group at `i` on, the longer groups first:
// the remainder and the indices kept.
std::pair<std::int32_t, std::vector<std::size_t>> Choisir(std::int32_t capacite,
                                                         const std::vector<std::int32_t>& durees,
                                                         std::size_t i) {
  // Takes group i, then fills what remains with the first later group that fits. Needs i within
  // the list and durations in descending order.
  const std::int32_t a = durees[i];
  if (a == 0 || a > capacite) return {capacite, {}};
  std::int32_t r1 = capacite - a;
  std::vector<std::size_t> liste1;
  std::optional<std::pair<std::int32_t, std::vector<std::size_t>>> alternative;
  std::size_t suivant = i + 1;
  while (suivant < durees.size() && durees[suivant] > r1) ++suivant;
  if (suivant < durees.size()) {
    auto [reste, liste] = Choisir(r1, durees, suivant);
    r1 = reste;
    liste1 = std::move(liste);
    // Space is left, so a start with a strictly shorter group is tried too. For a capacity of 100
    // and 60, 50, 50, 30, taking 60 and 30 leaves 10, while starting at the first 50 takes both
    // and leaves 0.
    if (r1 > 0) {
      std::size_t plusCourt = i + 1;
      while (plusCourt < durees.size() && durees[plusCourt] >= a) ++plusCourt;
      if (plusCourt < durees.size())
        alternative = Choisir(capacite, durees, plusCourt);
      else
        alternative = std::make_pair(capacite, std::vector<std::size_t>{});
    }
  }
  // The smaller remainder wins, and a tie goes to the start with the shorter group.
  if (alternative && r1 >= alternative->first) return *alternative;
  liste1.push_back(i);
  std::sort(liste1.begin(), liste1.end());
  return {r1, liste1};
}

}  // namespace

TTotaux& Totaux() { return totaux_; }

// Packs the criteria into one number in order of weight. Durations of 120 and 60, an order of 240,
// a main-subject part of 100 and one equivalent level give 2000000 + 10000 - 400 + 2 - 1 =
// 2009601.
std::int32_t NoteCandidat(std::int32_t dureeProfInitial, std::int32_t dureeDiscipline,
                          std::int32_t ordreNiveaux, std::int32_t dureeMatierePrincipale,
                          std::int32_t niveauxEquivalents) {
  // Each duration read as unsigned: a negative one counts as the most.
  const auto composante = [](std::int32_t v) {
    // Steps of 50, capped at 99, keep a component from spilling into the weight above it:
    // everything from 4950 up counts alike.
    return static_cast<std::int64_t>(std::min<std::uint32_t>(static_cast<std::uint32_t>(v) / 50, 99));
  };
  return Enroule(composante(dureeProfInitial) * 1000000 + composante(dureeDiscipline) * 10000 -
                 composante(ordreNiveaux) * 100 + composante(dureeMatierePrincipale) -
                 std::min<std::int64_t>(niveauxEquivalents, 9));
}

// The smallest key is served first, so groups with few candidates lead. Two candidates, orders
// summing to 3 and 120 minutes give 2000000 - 3000 - 12 = 1996988. Among equals, longer groups
// come earlier.
std::int32_t CleGroupe(std::int64_t candidats, std::int64_t sommeOrdres, std::int32_t duree) {
  return Enroule(candidats * 1000000 - sommeOrdres * 1000 - duree / 10);
}

void CalculerDureeTotale() {
  totaux_ = TTotaux{};
  TGardePosition garde(SR::Unite());
  SR::Unite().Parcourir(0, [] {
    const TServiceRepartition& s = *SR::Unite().Tampon();
    // Only heads are summed, matching the run, where a group's duration is made up of head
    // durations.
    if (!s.EstPere) return false;
    const std::int32_t m = Minutes(s.DureeService);
    totaux_.DureeTotale += m;
    // Locked services count as given from the start, since the run does not go through them.
    if (s.EtatService == SR::VerrouilleRepart) totaux_.DureeAttribuee += m;
    return false;
  });
}

void RepartirServices(IObservateurRepartition* observateur) {
  // Nothing else may change the base while the run goes: the timers wait.
  WinArchivageEtSauvegarde::TSuspensionMinuteries suspension;
  // The selection tables are a copy of the base made earlier, and this run is about to change what
  // they were read from.
  LibererTablesDeTravail();
  if (observateur) observateur->FixerEtape(1);
  // These resets and the totals come before the TRepartiteur is built, since its constructor
  // copies the stored states and durations.
  SR::AnnulerAttributions();
  PN::ReinitialiserNombresClasses();
  SR::CalculerDureesRestantes();
  CalculerDureeTotale();
  if (observateur) observateur->AfficherDurees();
  TRepartiteur r(observateur);
  r.ConstruireGroupes();
  r.EvaluerGroupes();
  // Computing the keys filled the journal; emptying it makes them the starting point that no chain
  // can undo.
  r.ViderJournal();
  if (observateur) observateur->FixerEtape(2);
  r.RepartirGroupes();
  if (observateur) observateur->FixerEtape(3);
  r.ReprendreGroupesEnEchec();
  r.ResorberDepassements();
  r.LimiterHeuresSup();
  // Reached after an interruption as well, so whatever had been given out by then is stored.
  r.Ecrire();
  if (observateur) {
    observateur->FixerEtape(4);
    observateur->AfficherDurees();
  }
}

std::vector<std::uint32_t> ProfesseursPossiblesPourServices(const std::vector<std::uint32_t>& services) {
  // Kept after the return because CausesEchecProfesseur questions the same groups. A new call
  // replaces it.
  tablesSelection_ = std::make_unique<TRepartiteur>(nullptr);
  std::vector<std::uint32_t> resultat;
  bool premier = true;
  for (std::uint32_t s : services) {
    bool existe = false;
    const std::uint32_t g = tablesSelection_->ConstruireGroupeSeul(s, existe);
    // A number that is not a head service is passed over and does not empty the result.
    if (!existe) continue;
    const std::vector<std::uint32_t> profs = tablesSelection_->CandidatsNonExclus(g);
    if (premier) {
      resultat = profs;
      premier = false;
    } else {
      std::vector<std::uint32_t> inter;
      std::set_intersection(resultat.begin(), resultat.end(), profs.begin(), profs.end(),
                            std::back_inserter(inter));
      resultat = std::move(inter);
    }
    // No teacher is left, so the remaining services are not looked at. They get no group, and
    // CausesEchecProfesseur then covers only those built up to here.
    if (resultat.empty()) break;
  }
  return resultat;
}

std::uint16_t CausesEchecProfesseur(std::uint32_t professeur) {
  // Without a current selection there are no groups to question, and the answer is 0.
  return tablesSelection_ ? tablesSelection_->Causes(professeur) : 0;
}

void LibererTablesDeTravail() { tablesSelection_.reset(); }

bool ProfesseursOntCreneauxCommuns(std::uint32_t professeurU, std::uint32_t professeurT,
                                   std::uint32_t cours) {
  TGardePosition garde(WinCours::Unite());
  // A course that cannot be found sets no constraint, so the teachers count as compatible.
  if (!WinCours::Unite().AllerA(cours)) return true;
  // At least one place is required, even for a stored duration of 0; otherwise the first place
  // looked at would do, free or not.
  const std::int32_t duree = std::max(1, WinCours::Unite().Tampon()->Duree);
  const TypeDomaineHebdomadaire semaines = WinCours::SemainesOuvertesCoursCourant();
  TOccupation u, t;
  WinDispo::CreerOccupation(u);
  WinDispo::CreerOccupation(t);
  WinDispo::RemplirOccupationRessource(0, professeurU, true, semaines, u);
  WinDispo::RemplirOccupationRessource(0, professeurT, true, semaines, t);
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int32_t places = infos.PlacesParJour;
  auto indisponible = [&](const std::vector<std::uint32_t>& moitie, std::size_t p) {
    // A place beyond the end of the table counts as free.
    return p < moitie.size() && (moitie[p] & Cellule::Bit30) != 0;
  };
  for (std::int32_t j = 0; j < infos.JoursParSemaine; ++j) {
    // The two half-day tables are read for the first eight days only; later days count as fully
    // worked.
    const bool matin = j < 8 && infos.MatinsNonTravailles[j] != 0;
    const bool apresMidi = j < 8 && infos.ApresMidisNonTravailles[j] != 0;
    if (matin && apresMidi) continue;
    // A morning off starts the day after the midday break, and an afternoon off ends it where the
    // break begins. With 20 places a day and a break ending at 10, day 1 starts at 30.
    const std::int32_t debut = j * places + (matin ? infos.DemiPension.FinDemiPension : 0);
    const std::int32_t fin = apresMidi ? j * places + infos.DemiPension.DebutDemiPension : (j + 1) * places;
    // The course needs that many places in a row, free in every half of
    // the weeks it takes.
    std::int32_t suite = 0;
    // The run of free places starts from 0 each day, so a course cannot be spread over two days.
    for (std::int32_t p = std::max(0, debut); p < fin; ++p) {
      const auto q = static_cast<std::size_t>(p);
      const bool libre = !indisponible(u.A, q) && !indisponible(t.A, q) && !indisponible(u.B, q) &&
                         !indisponible(t.B, q);
      suite = libre ? suite + 1 : 0;
      if (suite >= duree) return true;
    }
  }
  return false;
}

std::vector<std::size_t> ChoisirGroupesConserves(std::int32_t capacite,
                                                 const std::vector<std::int32_t>& durees) {
  // Groups longer than the whole capacity can never be kept and are skipped. For 100 and 150, 60,
  // 30 the choice starts at 60 and returns indices 1 and 2. If nothing fits, none is kept.
  std::size_t i = 0;
  while (i < durees.size() && durees[i] > capacite) ++i;
  if (i == durees.size()) return {};
  return Choisir(capacite, durees, i).second;
}

}  // namespace zem::WinCalRepartition
