/*
 * Keeps the table of availabilities: each record gives an owner (teacher, class, room or course) a
 * kind, an interval of places in the week and a set of weeks. The interval routines cut, join and
 * rank records so that kinds do not contradict each other, and the marking, forbidden-week and
 * query routines read them back through one walker, ParcourirDe. The rest checks records, brings
 * them over in a merge or from old files, and rewrites their weeks when the school year changes.
 * Nearly everything goes through the current record of the single table Unite(), so a routine that
 * moves it either restores the position or works on a copy. Initialiser must run before use, since
 * it resets the table and installs the services.
 */
#include "model/courses/WinDisponibilite.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Domaine.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinMultiBases.h"
#include "model/relations/WinOldSections.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinSalle.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/Traces.h"
#include "store/WinFusion.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::WinDisponibilite {

namespace {

using TDispo = TDisponibilite;
using TDomaine = TypeDomaineHebdomadaire;
// Serves both as the mask for stray week bits and as the week argument of walks that pass tous as
// true, where the weeks are not looked at.
constexpr TDomaine AnneeComplete = TDomaine::Intervalle(1, 52);

// The labels behind the keys of the two arrays below; Traduction::Traduire can find them once
// Initialiser has registered them.
const Traduction::TTexte TextesDisponibilite[] = {
    {"GA_Professeur", "Professeur"},
    {"GA_Classe", "Classe"},
    {"GA_Salle", "Salle"},
    {"GA_Cours", "Cours"},
    {"GD_Voeu", "Voeu"},
    {"GD_IndisponibiliteSouple", "Indisponibilité souple"},
    {"GD_IndisponibiliteDure", "Indisponibilité dure"},
};
constexpr const char* ClesGenreArticle[NombreGenresArticle] = {"GA_Professeur", "GA_Classe",
                                                               "GA_Salle", "GA_Cours"};
// Only the first three kinds have a text, so every reader of this array tests the kind against 3
// first and gives an empty text for the others.
constexpr const char* ClesGenreDisponibilite[3] = {"GD_Voeu", "GD_IndisponibiliteSouple",
                                                   "GD_IndisponibiliteDure"};
constexpr const char* NomsProprietaires[NombreGenresArticle] = {"Professeur", "Classe", "Salle",
                                                                "Cours"};

// A reference into the table's buffer, not a copy: its content changes as soon as another record
// becomes current. Code that goes on to add, delete or move takes a TDispo by value instead. The
// table must have a buffer, since the pointer is followed without a test.
TDispo& Dispo() { return *Unite().Tampon(); }

// The product of two week sets is what they share, so an empty set meets nothing, not even the
// full year.
bool Rencontre(const TDomaine& a, const TDomaine& b) { return !(a * b).Vide(); }

// The bits of a week set's bytes beyond weeks 1 to 52 (week 0, weeks 53 to
// 55), which a file may hold and the set's operations never show.
bool HorsAnnee(const TDomaine& d) {
  // Compares the raw bytes because Vide, Contient and the other operations would hide exactly the
  // bits looked for here.
  for (std::size_t i = 0; i < d.Octets.size(); ++i)
    if (d.Octets[i] & ~AnneeComplete.Octets[i]) return true;
  return false;
}
// The counterpart of HorsAnnee, used to repair a record: the argument is a copy, cut down byte by
// byte to weeks 1 to 52, and the caller writes the result back.
TDomaine SansHorsAnnee(TDomaine d) {
  for (std::size_t i = 0; i < d.Octets.size(); ++i) d.Octets[i] &= AnneeComplete.Octets[i];
  return d;
}

// A zero or negative grid size gives 0, not the huge number a plain cast to unsigned would make of
// a negative one. Occupations and tables of places are sized with this value.
std::uint32_t PlacesSemaine() {
  const std::int32_t p = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParSemaine;
  return p > 0 ? static_cast<std::uint32_t>(p) : 0;
}
std::int32_t PlacesJour() {
  return WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
}

// Gives null both for a kind that names no table and for a table that is not found; the test on
// the kind also keeps the index within TablesDesProprietaires.
TUniteTable* UniteProprietaire(std::uint8_t genreArticle) {
  return genreArticle < NombreGenresArticle
             ? UniteTable::Trouver(TablesDesProprietaires[genreArticle])
             : nullptr;
}

// Number 0 means "no record" throughout, so it is never a live owner, whatever the table would
// answer.
bool ProprietaireVivant(std::uint8_t genreArticle, std::uint32_t numero) {
  TUniteTable* u = UniteProprietaire(genreArticle);
  return u && numero != 0 && u->Existe(numero);
}

// The records of an owner (of one kind, or of every kind) in index 3 order.
std::vector<std::uint32_t> Collecter(std::uint8_t genreArticle, std::uint32_t numero, int genre) {
  // The first function fills the key to look for, the second says whether a record still belongs
  // to it. The result is a list of numbers taken before anything changes, which lets callers
  // delete, rewrite and create records while they loop over it.
  return Unite().NumerosDeLaCle(
      IndexProprietaire,
      [&](TDispo& r) {
        r.GenreArticle = genreArticle;
        r.NumeroArticle = numero;
        // A negative kind asks for every kind; the search key then starts from kind 0, and the
        // test below leaves the kind out.
        r.GenreDisponibilite = static_cast<std::uint8_t>(genre < 0 ? 0 : genre);
      },
      [&](const TDispo& r) {
        return r.GenreArticle == genreArticle && r.NumeroArticle == numero &&
               (genre < 0 || r.GenreDisponibilite == genre);
      });
}

// The copy keeps the old places and weeks after the record itself has been rewritten or deleted,
// which Retirer and Ajouter depend on.
TDispo Copie(std::uint32_t numero) {
  TDispo r{};
  Unite().CopierArticle(numero, &r);
  return r;
}

// Both intervals include their ends: 10 to 20 meets 20 to 25 but not 21 to 25, which merely
// touches it. Ajouter treats touching intervals in a case of their own. The 64-bit signed type
// keeps sums such as an end plus one from wrapping.
bool Chevauche(std::int64_t d, std::int64_t f, const TDispo& r) {
  return !(static_cast<std::int64_t>(r.PlaceFin) < d ||
           f < static_cast<std::int64_t>(r.PlaceDebut));
}

// The place and weeks of a record written together under the command of the places.
bool EcrirePlacesEtDomaine(std::uint32_t debut, std::uint32_t fin, const TDomaine* semaines) {
  // Both ends go in one modification, so the rule that the first place is not after the last is
  // held against the final pair. Moving 0-3 to 10-12 one end at a time would pass through 10-3. A
  // null pointer leaves the weeks as they are.
  return Unite().ModifierCourant(ChampPlaces, {}, [&](void* a) {
    auto* r = static_cast<TDispo*>(a);
    r->PlaceDebut = debut;
    r->PlaceFin = fin;
    if (semaines) r->DomaineDisponibilite = *semaines;
  });
}

// The other records of the owner and kind of a record with its places and
// weeks (but the record itself).
std::vector<std::uint32_t> Doublons(const TDispo& r, std::uint32_t sauf) {
  // Alike means the same owner, kind, first place, last place and weeks; records that merely
  // overlap do not count. Passing 0 as sauf spares no record, since 0 is the number of none.
  std::vector<std::uint32_t> doublons;
  for (std::uint32_t n : Collecter(r.GenreArticle, r.NumeroArticle, r.GenreDisponibilite)) {
    if (n == sauf) continue;
    const TDispo autre = Copie(n);
    if (autre.PlaceDebut == r.PlaceDebut && autre.PlaceFin == r.PlaceFin &&
        autre.DomaineDisponibilite == r.DomaineDisponibilite)
      doublons.push_back(n);
  }
  return doublons;
}

// ---- Intervals

bool Ajouter(std::uint8_t ga, std::uint32_t n, std::uint8_t k, std::int64_t d, std::int64_t f,
             const TDomaine& w);

// The way back into Ajouter for the pieces of a cut interval. A negative start stands for a piece
// that does not exist, and inverted intervals and empty week sets are dropped here, so Ajouter can
// count on receiving neither.
void AjouterSiNonVide(std::uint8_t ga, std::uint32_t n, std::uint8_t k, std::int64_t d,
                      std::int64_t f, const TDomaine& w) {
  if (d >= 0 && d <= f && !w.Vide()) Ajouter(ga, n, k, d, f, w);
}

// Takes the weeks w away from the places d to f. Each record met is cut into as many as three
// parts: the common places keep their weeks less w, the places outside keep all of theirs.
// Removing places 15-30 in weeks 1-4 from a record on 10-20 in weeks 1-10 leaves 10-14 with weeks
// 1-10 and 15-20 with weeks 5-10, in a school year that holds those weeks.
bool Retirer(std::uint8_t ga, std::uint32_t n, std::uint8_t k, std::int64_t d, std::int64_t f,
             const TDomaine& w) {
  // An inverted interval holds no place, so there is nothing to take away and the call counts as a
  // success.
  if (d > f) return true;
  // Every record the places meet is cut, not only the first: several
  // records of other weeks may lie over the same places.
  for (std::uint32_t numero : Collecter(ga, n, k)) {
    // The list was taken before the loop began to change the table, so a number in it may no
    // longer stand for a record.
    if (!Unite().Existe(numero)) continue;
    const TDispo r = Copie(numero);
    // Only the places decide here. A record whose weeks do not meet w is cut at the same places,
    // its common part keeping all its weeks.
    if (!Chevauche(d, f, r)) continue;
    const TDecoupage c = DecouperIntervalle(d, f, r.PlaceDebut, r.PlaceFin);
    const TDomaine reste = r.DomaineDisponibilite - w;
    // Weeks left only outside the school year are none: a record holding
    // them alone would stand for nothing and fail the table's check, so the
    // record goes (a year not yet given keeps every week left).
    const TDomaine annee = WinPreference::InfosBaseCourante().SemainesAnnee;
    const bool resteDansAnnee = !reste.Vide() && (annee.Vide() || Rencontre(reste, annee));
    // What is left of the record is not written again where another record
    // of the owner already says the same (records set through their
    // setters may overlap): the record goes instead.
    const auto morceau = [&](std::int64_t debut, std::int64_t fin, const TDomaine& semaines) {
      // Builds the record a part would become, with the same owner and kind, so that Doublons can
      // compare it before anything is written.
      TDispo m = r;
      m.PlaceDebut = static_cast<std::uint32_t>(debut);
      m.PlaceFin = static_cast<std::uint32_t>(fin);
      m.DomaineDisponibilite = semaines;
      return m;
    };
    // The record itself is left out of the comparison. If w holds none of its weeks and the
    // interval covers it, the remainder equals the record as it stands, and it would otherwise be
    // deleted as its own double.
    const bool resteSeul =
        resteDansAnnee && Doublons(morceau(c.CommunDebut, c.CommunFin, reste), numero).empty();
    // Writing and deleting act on the current record, and the searches before this may have moved
    // it, so the position is taken again.
    if (!Unite().AllerA(numero)) continue;
    if (resteSeul)
      EcrirePlacesEtDomaine(static_cast<std::uint32_t>(c.CommunDebut),
                            static_cast<std::uint32_t>(c.CommunFin), &reste);
    else
      Unite().SupprimerCourant(false);
    // The parts of the record outside the removal keep their weeks.
    const auto garder = [&](std::int64_t debut, std::int64_t fin) {
      // No number is spared here: the record being cut now holds the common part, so it cannot be
      // mistaken for its own head or tail. The weeks come from the copy r, because the table
      // already holds the reduced ones.
      if (Doublons(morceau(debut, fin, r.DomaineDisponibilite), 0).empty())
        CreerDisponibilite(ga, n, k, static_cast<std::uint32_t>(debut),
                           static_cast<std::uint32_t>(fin), r.DomaineDisponibilite);
    };
    // A head exists when the two starts differ, but it belongs to the record only if the removal
    // does not begin first; otherwise those places were never in the record. The tail follows the
    // same reasoning with the ends.
    if (c.TeteDebut >= 0 && !c.NouveauCommenceAvant) garder(c.TeteDebut, c.TeteFin);
    if (c.QueueDebut >= 0 && !c.NouveauFinitApres) garder(c.QueueDebut, c.QueueFin);
  }
  return true;
}

// Adds an interval in four steps: clear what the new kind overrides, give way to what overrides
// it, join records of the same kind, and only then create. The first record met in step 2 or 3
// settles the call: the interval is split or widened, the pieces come back through this function,
// and they meet the remaining records there. The caller must pass d not after f, d not negative
// and w not empty.
bool Ajouter(std::uint8_t ga, std::uint32_t n, std::uint8_t k, std::int64_t d, std::int64_t f,
             const TDomaine& w) {
  // 1. What the kind removes.
  if (k == GD_IndisponibiliteSouple || k == GD_IndisponibiliteDure)
    Retirer(ga, n, GD_Voeu, d, f, w);
  // A hard unavailability thus clears both wishes and soft ones from its places and weeks, while a
  // soft one clears wishes alone.
  if (k == GD_IndisponibiliteDure) Retirer(ga, n, GD_IndisponibiliteSouple, d, f, w);
  // The two replacement priorities exclude each other on the same places and weeks: the one added
  // last stays.
  if (k == GD_PlageRemplacementPriorite1) Retirer(ga, n, GD_PlageRemplacementPriorite2, d, f, w);
  if (k == GD_PlageRemplacementPriorite2) Retirer(ga, n, GD_PlageRemplacementPriorite1, d, f, w);
  // 2. A wish gives way to unavailabilities, a soft one to hard ones.
  if (k == GD_Voeu || k == GD_IndisponibiliteSouple) {
    // A wish is tested against soft and hard records, a soft unavailability against hard ones
    // only. A wish on 10-20 in weeks 1-52 against a hard record on 14-16 in weeks 1-10 ends as
    // 10-13 and 17-20 in all weeks, and 14-16 in weeks 11-52.
    const std::uint8_t premier = k == GD_Voeu ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure;
    for (std::uint8_t g = premier; g <= GD_IndisponibiliteDure; ++g)
      for (std::uint32_t numero : Collecter(ga, n, g)) {
        const TDispo r = Copie(numero);
        // The obstacle must share both places and weeks with the new interval; either alone is no
        // conflict.
        if (!Chevauche(d, f, r) || !Rencontre(w, r.DomaineDisponibilite)) continue;
        // The places before and after the obstacle are added with every week of w. The third call
        // then adds the whole interval with the weeks the obstacle leaves free, and step 3 joins
        // it with the two side pieces already written.
        if (d < r.PlaceDebut) AjouterSiNonVide(ga, n, k, d, std::int64_t{r.PlaceDebut} - 1, w);
        if (f > r.PlaceFin) AjouterSiNonVide(ga, n, k, std::int64_t{r.PlaceFin} + 1, f, w);
        AjouterSiNonVide(ga, n, k, d, f, w - r.DomaineDisponibilite);
        // The recursive calls have compared their pieces with the owner's other records, so going
        // on with the loop would add the uncut interval again.
        return true;
      }
  }
  // 3. Joined to the records of the kind it meets or touches.
  for (std::uint32_t numero : Collecter(ga, n, k)) {
    const TDispo r = Copie(numero);
    const bool memesSemaines = r.DomaineDisponibilite == w;
    if (Chevauche(d, f, r)) {
      if (memesSemaines) {
        const std::int64_t u1 = std::min<std::int64_t>(d, r.PlaceDebut);
        const std::int64_t u2 = std::max<std::int64_t>(f, r.PlaceFin);
        // The record already covers the new interval in the same weeks, so nothing is written and
        // the recursion stops here.
        if (u1 == r.PlaceDebut && u2 == r.PlaceFin) return true;
        // Deleting must come before the recursive call. With the old record still in the table,
        // the widened interval would meet it again, find it too short again, and never end.
        Unite().Supprimer(numero, false);
        // The wider interval goes through all the steps again, since it may now reach further
        // records. With 0-4 and 8-12 in the same weeks, adding 4-9 gives 0-9, which meets 8-12 and
        // ends as a single 0-12.
        Ajouter(ga, n, k, u1, u2, w);
        return true;
      }
      // Same kind but other weeks: the two intervals are cut where they differ and the shared
      // places get the weeks of both. A record on 10-20 in weeks 1-10 with 15-25 added in weeks
      // 5-12 becomes 10-14 in weeks 1-10, 15-20 in weeks 1-12 and 21-25 in weeks 5-12.
      const TDecoupage c = DecouperIntervalle(d, f, r.PlaceDebut, r.PlaceFin);
      void* h = Unite().Handle();
      // The old record leaves before its pieces are added, or they would meet it and be cut
      // against it again. This goes straight through the store on the table's handle.
      if (Xi::AllerA(h, numero)) Xi::Supprimer(h);
      AjouterSiNonVide(ga, n, k, c.CommunDebut, c.CommunFin, w + r.DomaineDisponibilite);
      // The head carries the weeks of whichever interval starts first, the tail those of whichever
      // ends last.
      if (c.TeteDebut >= 0)
        AjouterSiNonVide(ga, n, k, c.TeteDebut, c.TeteFin,
                         c.NouveauCommenceAvant ? w : r.DomaineDisponibilite);
      if (c.QueueDebut >= 0)
        AjouterSiNonVide(ga, n, k, c.QueueDebut, c.QueueFin,
                         c.NouveauFinitApres ? w : r.DomaineDisponibilite);
      return true;
    }
    // Intervals with no place in common but no gap either are joined when their weeks are equal:
    // 0-3 and 4-7 become 0-7. The end of a day is no obstacle, so a record can run over several
    // days.
    if (memesSemaines && (f + 1 == r.PlaceDebut || d == std::int64_t{r.PlaceFin} + 1)) {
      const std::int64_t u1 = std::min<std::int64_t>(d, r.PlaceDebut);
      const std::int64_t u2 = std::max<std::int64_t>(f, r.PlaceFin);
      Unite().Supprimer(numero, false);
      Ajouter(ga, n, k, u1, u2, w);
      return true;
    }
  }
  // 4. A record of its own.
  CreerDisponibilite(ga, n, k, static_cast<std::uint32_t>(d), static_cast<std::uint32_t>(f), w);
  return true;
}

// ---- Owners and walks

std::uint32_t ClasseDeLaPartie(std::uint32_t partie) {
  return WinPartieDeClasse::ClassePartieDeClasse(partie);
}

std::uint32_t CalendrierDeLaClasse(std::uint32_t classe) {
  return WinClasse::CalendrierClasse(classe);
}

// The service is optional. Without it, or for a room in no group, the answer is 0 and the caller
// falls back on the room itself.
std::uint32_t GroupeRacine(std::uint32_t salle) {
  return Services.GroupeDeSallesRacine ? Services.GroupeDeSallesRacine(salle) : 0;
}

// The codes of resources are another numbering than the GA_ codes of owners, as groups and class
// parts own no availabilities here. GenreArticleDeGenreRessource and GenreRessourceDeGenreArticle
// convert between the two.
constexpr std::uint8_t GenreProfesseur = 0, GenreGroupe = 1, GenreClasse = 2, GenrePartie = 3,
                       GenreSalle = 4;

std::uint32_t NumeroCourantDuGenre(std::uint8_t genre) {
  TUniteTable* u = WinRelationCoursRessource::UniteDuGenre(genre);
  return u ? u->NumeroCourant() : 0;
}

// The walk behind the public walkers. It returns true as soon as an action answers true and false
// when the list ends or the table is not open, so the same routine serves for searches and for
// plain visits. During the action the record is the current one; afterwards the guard puts back
// the previous position.
bool ParcourirDe(std::uint8_t ga, std::uint32_t n, int genre, const TActionDisponibilite& action,
                 void* donnees, bool tous, const TDomaine& w) {
  if (!Unite().Handle()) return false;
  TGardePosition garde(Unite());
  // The numbers are collected first, which lets an action delete or rewrite its record without
  // upsetting the walk.
  const std::vector<std::uint32_t> numeros = Collecter(ga, n, genre);
  for (std::uint32_t numero : numeros) {
    // A number whose record an earlier action deleted is passed over.
    if (!Unite().AllerA(numero)) continue;
    // With tous the weeks w are ignored, so a record with an empty week set is visited too.
    if (!tous && !Rencontre(Dispo().DomaineDisponibilite, w)) continue;
    if (action(donnees)) return true;
  }
  return false;
}

// ---- Flags of an owner's records

std::uint32_t DrapeauDuGenre(std::uint8_t genre) {
  // The flags answered by the resource queries. Kinds without one give 0, which
  // DrapeauDisponibiliteRessource skips. The course markings use other bits for the same kinds.
  switch (genre) {
    case GD_Voeu:
      return Cellule::Bit28;
    case GD_IndisponibiliteSouple:
      return Cellule::Bit29;
    case GD_IndisponibiliteDure:
      return Cellule::Bit30;
    default:
      return 0;
  }
}

// ---- Checks

const TEnsembleChamps ChampNumero{0};

std::string Description() { return Unite().DecrireCourant(ChampNumero, {}, 0, false, false); }

// The rule reads Dispo() at the moment it runs, so it judges the record as earlier checks left it.
bool Regle(const char* erreur, const std::function<bool(const TDispo&)>& respectee,
           const std::function<void()>& reparer, bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      erreur, ChampNumero, [&] { return respectee(Dispo()); }, reparer, corriger, signaler);
}

using TVerification = bool (*)(bool, bool);
// The order counts. The owner's kind is judged before the owner, which is looked up through it,
// and doubles come after the repairs of places and weeks, because these can make two records
// alike: with 90 places, ends of 95 and 99 both become 89.
constexpr TVerification Verifications[] = {
    &VerifierGenreArticleDisponibiliteCourante, &VerifierGenreDisponibiliteCourante,
    &VerifierArticleDisponibiliteCourante,      &VerifierPlaceDebutDisponibiliteCourante,
    &VerifierPlaceFinDisponibiliteCourante,     &VerifierOrdrePlacesDisponibiliteCourante,
    &VerifierDomainePleinDisponibiliteCourante, &VerifierDomaineDisponibiliteCourante,
    &VerifierDoublonsDisponibiliteCourante,     &VerifierCoursFilsDisponibiliteCourante,
};

bool VerifierToutesLesRegles(bool corriger, bool signaler) {
  // Kept because a check or its repair may move the current record; each turn goes back to this
  // number.
  const std::uint32_t numero = Unite().NumeroCourant();
  if (numero == 0) return false;
  bool correct = true;
  // Every check runs, each on the record as the checks before it left it;
  // a record deleted by one of them has nothing left to check.
  for (TVerification v : Verifications) {
    if (!Unite().AllerA(numero)) return false;
    // The check stands on the left of the operator so that an earlier failure does not keep it
    // from running.
    correct = v(corriger, signaler) && correct;
  }
  return correct;
}

// ---- Merge

struct TGeometrie {
  std::int32_t Base;
  std::int32_t PlacesParJour;
  std::int32_t PremierJour;
  // Turns the merge's shift, counted in hours, into places of the target grid.
  std::int32_t PlacesParHeure;
  std::int32_t PlacesParSemaine;
  // Points into the base's own settings and owns nothing; a TGeometrie is meant to live no longer
  // than one conversion.
  const std::uint8_t* JoursOuvres;
};

// The places per day are raised to at least 1 because the conversion divides by them.
TGeometrie Geometrie(std::int32_t base) {
  const TypeInfosBase& i = WinPreference::InfosBase(base);
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(base);
  return {base,
          std::max(1, g.PlacesParJour),
          i.PremierJourDeLaSemaine,
          g.PlacesParHeure,
          g.PlacesParSemaine,
          i.JoursOuvres};
}

// An index outside 0 to 6 counts as a closed day, so callers need not test it before asking.
bool Ouvre(const TGeometrie& g, int jour) { return jour >= 0 && jour < 7 && g.JoursOuvres[jour]; }

// A negative number is taken as 0, since the conversion works on unsigned numbers and would see a
// huge one.
std::int32_t Convertir(std::int32_t n, const TGeometrie& s, const TGeometrie& t) {
  return static_cast<std::int32_t>(WinMultiBases::ConvertirNombreDePlaces(
      static_cast<std::uint32_t>(std::max(0, n)), s.Base, t.Base));
}

// The weeks of a source record in the target: a whole set of the source's
// year (its weeks, its A weeks, its B weeks) becomes the target's, then the
// merge's weeks cut them.
TDomaine SemainesPourFusion(const TDomaine& semaines, const TContexteFusion& contexte) {
  // Without either of these options the weeks pass untouched, and the weeks chosen for the merge
  // do not cut them either.
  const std::uint8_t options = WinFusion::Options(contexte.Donnees);
  if (!(options & (WinFusion::AnneesDifferentes | WinFusion::CalendriersGardes))) return semaines;
  const TypeInfosBase& s = WinPreference::InfosBase(contexte.BaseSource);
  const TypeInfosBase& t = WinPreference::InfosBase(contexte.BaseCible);
  TDomaine r = semaines;
  // Only exact matches are replaced. A record on precisely the source's A weeks moves to the
  // target's A weeks, whatever their numbers, while one on weeks 3 to 5 alone keeps those numbers.
  if (semaines == s.SemainesAnnee)
    r = t.SemainesAnnee;
  else if (semaines == s.SemainesQ1)
    r = t.SemainesQ1;
  else if (semaines == s.SemainesQ2)
    r = t.SemainesQ2;
  // The cut may leave nothing; PlacerPourFusion then gives the record up.
  if (contexte.Donnees) r *= static_cast<const TDonneesFusion*>(contexte.Donnees)->Semaines;
  return r;
}

// The class of a merged record keeps it only when its calendar in the
// source stands for its calendar in the target.
bool CalendrierDeClasseDifferent(std::uint32_t classeSource, std::uint32_t classeCible,
                                 const TContexteFusion& contexte) {
  const std::uint8_t options = WinFusion::Options(contexte.Donnees);
  if (contexte.ModeDemande == 3 || !(options & WinFusion::CalendriersCompatibles)) return false;
  TUniteTable* calendriers = UniteTable::Trouver("CALENDRIER");
  // With fewer than two calendars in the target there is no other calendar a class could follow.
  if (!calendriers || calendriers->Nombre() < 2) return false;
  std::uint32_t calendrierSource = 0;
  {
    // CalendrierDeLaClasse reads the current base, so the source is made current for this block
    // only. The target class below is read after the guard has put the base back.
    TGarde<std::int32_t> source(NetBase::BaseCourante, contexte.BaseSource);
    calendrierSource = CalendrierDeLaClasse(classeSource);
  }
  const std::uint32_t calendrierCible = CalendrierDeLaClasse(classeCible);
  // In this mode the source calendar plays no part: the class must simply follow the calendar
  // chosen for the merge.
  if (options & WinFusion::CalendriersGardes)
    return contexte.Donnees &&
           calendrierCible != static_cast<const TDonneesFusion*>(contexte.Donnees)->CalendrierCible;
  // A source class without a calendar, or no target class at all, counts as different, and the
  // record is not brought over.
  if (calendrierSource == 0 || classeCible == 0) return true;
  // TraduireReference rewrites calendrierSource in place, so the comparison on the right sees the
  // target's number. The order of the two tests must stay; a calendar that cannot be translated
  // counts as different.
  return !WinTranslation::TraduireReference(calendrierSource, calendriers->Handle()) ||
         calendrierSource != calendrierCible;
}

// Brings one source record into the target by adding its interval through AjouterDisponibilite, so
// it is joined with, or gives way to, what the owner already has. A record whose class, room,
// weeks or places do not carry over is left out.
std::uint32_t PlacerPourFusion(std::uint32_t numeroSource, const TContexteFusion& contexte) {
  // A copy, because the additions below use the same buffer.
  const TDispo r = Dispo();
  if (r.GenreArticle == GA_Classe) {
    std::uint32_t classeSource = 0;
    {
      // The current record already names the target's class, so the source record is read again to
      // learn the number the class had there.
      TGarde<std::int32_t> source(NetBase::BaseCourante, contexte.BaseSource);
      TDispo s{};
      if (Unite().CopierArticle(numeroSource, &s)) classeSource = s.NumeroArticle;
    }
    if (CalendrierDeClasseDifferent(classeSource, r.NumeroArticle, contexte)) return 0;
  }
  // A room inside a room group has the group's availabilities.
  if (r.GenreArticle == GA_Salle &&
      (WinSalle::NatureSalle(r.NumeroArticle) & WinSalle::NatureMembre))
    return 0;
  const TDomaine semaines = SemainesPourFusion(r.DomaineDisponibilite, contexte);
  if (semaines.Vide()) return 0;
  std::uint32_t debut = r.PlaceDebut, fin = r.PlaceFin;
  bool enroule = false;
  if (!ConvertirPlacesEntreBases(contexte, debut, fin, enroule)) return 0;
  // The interval runs past the end of the target's week and is split at it. With 100 places a
  // week, a start of 90 and an end of 9 give 0-9 and 90-99.
  if (enroule) {
    const std::uint32_t derniere = PlacesSemaine() - 1;
    AjouterDisponibilite(r.GenreArticle, r.NumeroArticle, r.GenreDisponibilite, 0, fin, semaines);
    AjouterDisponibilite(r.GenreArticle, r.NumeroArticle, r.GenreDisponibilite, debut, derniere,
                         semaines);
  } else {
    AjouterDisponibilite(r.GenreArticle, r.NumeroArticle, r.GenreDisponibilite, debut, fin,
                         semaines);
  }
  // Nothing refers to an availability: no correspondence is kept.
  return 0;
}

// ---- Old format

constexpr std::uint32_t TailleAvantVersion10 = 24;

// Reads records of a fixed 24 bytes: the first ones belong to resources, the following ones to
// courses, and only their rank tells which. The kind is byte 0, the owner's old reference starts
// at byte 4, the first place at 8, the last at 12 and the weeks at 16.
void LireAvantVersion10(TFluxFichier& flux, std::uint32_t ressources, std::uint32_t cours,
                        bool stocker) {
  std::uint8_t f[TailleAvantVersion10];
  const TDomaine annee = WinPreference::InfosBaseCourante().SemainesAnnee;
  TUniteTable* tableCours = UniteTable::Trouver(WinCours::NomTable);
  for (std::uint32_t i = 0; i < ressources + cours; ++i) {
    // The bytes are read even when nothing is to be stored, so that the stream stands at the right
    // place for what follows.
    if (!flux.Lire(f, sizeof f))
      throw EReadZemError(Traduction::TraduireFormat("UniteTableFinDeTable", NomTable));
    if (!stocker || !Unite().Handle()) continue;
    // The record is built directly in the table's buffer, which InsererDisponibiliteCourante then
    // inserts.
    TDispo& r = Dispo();
    Unite().Initialiser(&r);
    r.GenreDisponibilite = f[0];
    std::uint32_t reference = OctetsFichier::Lire32(f + 4);
    r.PlaceDebut = OctetsFichier::Lire32(f + 8);
    r.PlaceFin = OctetsFichier::Lire32(f + 12);
    // Seven bytes, 16 to 22, hold the weeks; the end of the range is not copied.
    std::copy(f + 16, f + 23, r.DomaineDisponibilite.Octets.begin());
    if (i < ressources) {
      std::uint8_t genre = 0;
      std::uint32_t numero = 0;
      // The old reference becomes a resource kind and a number; when no resource answers to it,
      // the record is skipped and reading goes on.
      if (!Services.RessourceAncienne || !Services.RessourceAncienne(reference, genre, numero))
        continue;
      r.GenreArticle = GenreArticleDeGenreRessource(genre);
      r.NumeroArticle = numero;
      // Resource records are reduced to the weeks of the school year and dropped when none is
      // left. Course records further down keep their weeks as read.
      r.DomaineDisponibilite *= annee;
      if (r.DomaineDisponibilite.Vide()) continue;
    } else {
      // The translation replaces reference with the course's present number, which is then stored
      // as the owner.
      if (!tableCours || !WinTranslation::TraduireReference(reference, tableCours->Handle()))
        continue;
      r.GenreArticle = GA_Cours;
      r.NumeroArticle = reference;
    }
    // A refused insertion is recorded as a duplicate in the store's status just before the read
    // check is called.
    if (!InsererDisponibiliteCourante()) Xi::Statut = Xi::StatutDoublon;
    UniteTable::VerifierLecture();
  }
}

TDescriptionTable DescriptionTable() {
  TDescripteur<TDispo> t(NomTable, CodeTable, "Disponibilite", "Disponibilite", "la disponibilite");
  t.Modificateur(ChampPlaces, &TDispo::PlaceDebut)
      .Modificateur(ChampDomaine, &TDispo::DomaineDisponibilite)
      .Modificateur(ChampArticle, &TDispo::NumeroArticle);
  // No change puts the first place of the interval after its last.
  t.D.Invariant = [](const void* a) {
    const auto& r = *static_cast<const TDispo*>(a);
    return r.PlaceDebut <= r.PlaceFin;
  };
  // The owner, in the table its kind names; a kind that names none refuses
  // the record when it is read or merged. The checks of the table say what
  // an owner that is no record does.
  t.ReferenceSelonGenre(
      &TDispo::NumeroArticle, "NumeroArticle", &TDispo::GenreArticle,
      {TablesDesProprietaires[0], TablesDesProprietaires[1], TablesDesProprietaires[2],
       TablesDesProprietaires[3]},
      {.NonVerifiee = true, .Champ = ChampArticle, .Suppression = TSuppression::SupprimerForce});
  // A teacher's availabilities are a use of the teacher (bit 5 of its mask).
  TEffetSuppression professeur;
  professeur.Etape = "UtilisationPROFESSEUR";
  professeur.Cible = "PROFESSEUR";
  professeur.Bit = 5;
  t.EffetSuppression(&TDispo::NumeroArticle, std::move(professeur));
  // A room's too (bit 0x2 of its mask).
  t.EffetSuppression(&TDispo::NumeroArticle,
                     UniteTable::EffetUtilisation("SALLE", WinSalle::BitDisponibilites));
  // These are byte positions in the file, independent of the layout in memory: one byte for the
  // owner's kind at 4, the number at 8, and the weeks directly after the availability's kind, at
  // 21. Moving one changes how saved files are read.
  t.Disposition(TailleFichier)
      .Champ(&TDispo::Ident, 0)
      .Champ(&TDispo::GenreArticle, 4)
      .Champ(&TDispo::NumeroArticle, 8)
      .Champ(&TDispo::PlaceDebut, 12)
      .Champ(&TDispo::PlaceFin, 16)
      .Champ(&TDispo::GenreDisponibilite, 20)
      .Champ(&TDispo::DomaineDisponibilite, 21);
  // The segments go from owner to kind, so the records of an owner stand together, sorted by kind.
  // Collecter needs this to search with or without a kind, and DrapeauDisponibiliteRessource
  // relies on the kinds coming in rising order. Many records may share one key.
  t.Index(IndexProprietaire, false)
      .Segment(&TDispo::GenreArticle, Comparai::ComparaisonCaracteres)
      .Segment(&TDispo::NumeroArticle, Comparai::ComparaisonCardinaux)
      .Segment(&TDispo::GenreDisponibilite, Comparai::ComparaisonCaracteres);
  t.DecrireTexte(3, "GenreArticle",
                 [](const TDispo& r) {
                   // A kind out of range gives an empty text, so a damaged record can still be
                   // described.
                   return r.GenreArticle < NombreGenresArticle
                              ? Traduction::Traduire(ClesGenreArticle[r.GenreArticle])
                              : std::string();
                 })
      .Decrire(4, "NumeroArticle", &TDispo::NumeroArticle)
      .Decrire(5, "PlaceDebut", &TDispo::PlaceDebut)
      .Decrire(6, "PlaceFin", &TDispo::PlaceFin)
      .DecrireTexte(
          7, "GenreDisponibilite",
          [](const TDispo& r) {
            return r.GenreDisponibilite < 3
                       ? Traduction::Traduire(ClesGenreDisponibilite[r.GenreDisponibilite])
                       : std::string();
          })
      .DecrireTexte(8, "DomaineDisponibilite", [](const TDispo& r) {
        std::string s;
        TMethodesDomaine::DomaineEnChaine(r.DomaineDisponibilite, 52, s);
        return s;
      });
  t.D.ChampsIdentification = ChampNumero;
  t.D.ChampsLibelle = ChampNumero;
  // The hooks by which the general table code reaches the checks, the merge and the old format
  // defined above.
  t.D.VerifierAutres = &VerifierToutesLesRegles;
  t.D.PlacerPourFusion = &PlacerPourFusion;
  // This entry knows a single count, so every record it reads counts as a resource's and none as a
  // course's.
  t.D.LireAncienFormat = [](TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
    LireDisponibilitesAncienFormat(flux, nombre, 0, stocker);
  };
  TDescriptionTable d = std::move(t).Description();
  // The owner's field is named after its table in a dump.
  for (TChampDecrit& c : d.Champs)
    if (c.Numero == 4)
      c.NomSelon = [](const void* a) {
        const auto* r = static_cast<const TDispo*>(a);
        return r->GenreArticle < NombreGenresArticle
                   ? std::string(NomsProprietaires[r->GenreArticle])
                   : std::string();
      };
  return d;
}

}  // namespace

// Built at the first call and kept until the program ends, which makes the table available
// whatever the order in which other static objects are set up.
TTableDe<TDisponibilite>& Unite() {
  static TTableDe<TDisponibilite> unite(DescriptionTable());
  return unite;
}

// The version of the base being read decides between the fixed records with two counts and the
// table's own old layout, where only nombre1 is used. The translation tables are created first
// because references in the old records are resolved through them.
void LireDisponibilitesAncienFormat(TFluxFichier& flux, std::uint32_t nombre1,
                                    std::uint32_t nombre2, bool stocker) {
  WinTranslation::CreerSiAbsent();
  if (Version::EstAnterieure(Version::VersionBase, 10, 0, 0, 0, 1))
    LireAvantVersion10(flux, nombre1, nombre2, stocker);
  else
    Unite().LireArticlesAncienFormat(flux, nombre1, stocker);
}

// Gives the key of the text, such as GA_Salle, not the translated label; empty when no record is
// current or the kind is unknown.
std::string TexteGenreArticleCourant() {
  const std::uint8_t g = GenreArticleDisponibiliteCourante();
  return Unite().NumeroCourant() != 0 && g < NombreGenresArticle ? ClesGenreArticle[g]
                                                                 : std::string();
}

std::string TexteGenreDisponibiliteCourante() {
  const std::uint8_t g = GenreDisponibiliteDisponibiliteCourante();
  return Unite().NumeroCourant() != 0 && g < 3 ? ClesGenreDisponibilite[g] : std::string();
}

void TexteDomaineDisponibiliteCourante(std::string& texte) {
  texte.clear();
  TMethodesDomaine::DomaineEnChaine(DomaineDisponibiliteDisponibiliteCourante(), 52, texte);
}

// Whatever is neither a class nor a room comes out as a teacher, groups and class parts included.
// A caller that may receive those must treat them first, as
// ParcourirDisponibilitesRessourceDuGenre does.
std::uint8_t GenreArticleDeGenreRessource(std::uint8_t genre) {
  switch (genre) {
    case GenreClasse:
      return GA_Classe;
    case GenreSalle:
      return GA_Salle;
    default:
      return GA_Professeur;
  }
}

// Not an exact inverse of the conversion above: a course, which is no resource, also comes out as
// a teacher.
std::uint8_t GenreRessourceDeGenreArticle(std::uint8_t genreArticle) {
  switch (genreArticle) {
    case GA_Classe:
      return GenreClasse;
    case GA_Salle:
      return GenreSalle;
    default:
      return GenreProfesseur;
  }
}

// A class part has the availabilities of its class and a room in a group those of the root group.
// Room 12 in a group whose root is 40 gives 40; with no group it stays 12.
std::uint32_t ProprietaireDesDisponibilites(std::uint8_t genre, std::uint32_t numero) {
  if (genre == GenrePartie) return ClasseDeLaPartie(numero);
  if (genre == GenreSalle) {
    const std::uint32_t groupe = GroupeRacine(numero);
    return groupe != 0 ? groupe : numero;
  }
  return numero;
}

std::uint32_t ProprietaireDesDisponibilitesCourant(std::uint8_t genre) {
  return ProprietaireDesDisponibilites(genre, NumeroCourantDuGenre(genre));
}

std::uint32_t NumeroArticleCourant(std::uint8_t genreArticle) {
  TUniteTable* u = UniteProprietaire(genreArticle);
  return u ? u->NumeroCourant() : 0;
}

// ---------------------------------------------------------------------------
// Records

bool CreerDisponibilite(std::uint8_t genreArticle, std::uint32_t numero, std::uint8_t genre,
                        std::uint32_t placeDebut, std::uint32_t placeFin,
                        const TypeDomaineHebdomadaire& semaines) {
  // For a known owner kind the owner must exist, so no record is created for number 0 or for a
  // deleted owner.
  if (genreArticle < NombreGenresArticle && !ProprietaireVivant(genreArticle, numero)) return false;
  return Unite().Creer([&](void* a) {
    auto* r = static_cast<TDispo*>(a);
    r->GenreArticle = genreArticle;
    r->NumeroArticle = numero;
    r->GenreDisponibilite = genre;
    r->PlaceDebut = placeDebut;
    r->PlaceFin = placeFin;
    r->DomaineDisponibilite = semaines;
  });
}

// Changes the current record only. Passing null for the weeks leaves them alone, and both ends are
// written together.
bool ModifierPlacesDisponibiliteCourante(std::uint32_t placeDebut, std::uint32_t placeFin) {
  return EcrirePlacesEtDomaine(placeDebut, placeFin, nullptr);
}

bool ModifierDomaineDisponibiliteCourante(const TypeDomaineHebdomadaire& semaines) {
  return Unite().Modifier(ChampDomaine, semaines);
}

bool ModifierArticleDisponibiliteCourante(std::uint32_t numero) {
  // Number 0 names no owner and is refused, as is a call with no current record.
  if (numero == 0 || !Unite().Tampon() || Unite().NumeroCourant() == 0) return false;
  return Unite().ModifierReference(Unite().Reference(&TDispo::NumeroArticle), numero);
}

// Every record is tried even after one refused to go; the answer is true only if all went. A table
// that is not open has nothing to delete and counts as a success.
bool SupprimerDisponibilitesDuGenre(std::uint8_t genreArticle, std::uint32_t numero,
                                    std::uint8_t genre) {
  if (!Unite().Handle()) return true;
  bool ok = true;
  for (std::uint32_t n : Collecter(genreArticle, numero, genre))
    ok = Unite().Supprimer(n, false) && ok;
  return ok;
}

void AjouterDisponibiliteCouranteALaListe(TListeNumeros& liste) {
  if (const std::uint32_t n = Unite().NumeroCourant()) Traces::InsererTrie(n, liste);
}

namespace {

// Every availability of an owner copied to another owner of the same kind.
void CopierDe(std::uint8_t ga, std::uint32_t source, std::uint32_t cible) {
  // The copies are created one by one without going through Ajouter, so they are neither joined
  // with nor cut against records the target already has. It suits a target that starts with no
  // availabilities.
  if (!Unite().Handle() || source == 0 || cible == 0) return;
  TGardePosition garde(Unite());
  for (std::uint32_t n : Collecter(ga, source, TousLesGenres)) {
    const TDispo r = Copie(n);
    CreerDisponibilite(ga, cible, r.GenreDisponibilite, r.PlaceDebut, r.PlaceFin,
                       r.DomaineDisponibilite);
  }
}

}  // namespace

// The argument is the course copied from; the current course receives the records.
void CopierDisponibilitesDuCours(std::uint32_t cours) {
  CopierDe(GA_Cours, cours, WinCours::Unite().NumeroCourant());
}

void CopierDisponibilitesRessource(std::uint8_t genre, std::uint32_t source, std::uint32_t cible) {
  CopierDe(GenreArticleDeGenreRessource(genre), source, cible);
}

// Here the direction is reversed: the current resource is the source and the argument receives the
// records.
void CopierDisponibilitesRessourceCourante(std::uint8_t genre, std::uint32_t cible) {
  CopierDisponibilitesRessource(genre, NumeroCourantDuGenre(genre), cible);
}

// Copies from the default resource of the kind, whose availabilities serve as the model for new
// ones; ApresCreationClasse uses it for a new class.
void CopierDisponibilitesRessourceParDefaut(std::uint8_t genre, std::uint32_t cible) {
  TUniteTable* u = WinRelationCoursRessource::UniteDuGenre(genre);
  if (!u) return;
  CopierDisponibilitesRessource(genre, u->NumeroParDefaut(), cible);
}

void CopierDisponibilitesParDefautVersRessourceCourante(std::uint8_t genre) {
  CopierDisponibilitesRessourceParDefaut(genre, NumeroCourantDuGenre(genre));
}

// ---------------------------------------------------------------------------
// Checks

bool VerifierGenreArticleDisponibiliteCourante(bool corriger, bool signaler) {
  return Regle(
      "GenreArticle incorrect pour la disponibilite ",
      [](const TDispo& r) { return r.GenreArticle < NombreGenresArticle; }, {}, corriger, signaler);
}

bool VerifierGenreDisponibiliteCourante(bool corriger, bool signaler) {
  return Regle(
      "GenreDisponibilite incorrect pour la disponibilite ",
      [](const TDispo& r) { return r.GenreDisponibilite < NombreGenresDisponibilite; }, {},
      corriger, signaler);
}

bool VerifierArticleDisponibiliteCourante(bool corriger, bool signaler) {
  return Regle(
      "NumeroArticle incorrect pour la disponibilite ",
      [](const TDispo& r) { return ProprietaireVivant(r.GenreArticle, r.NumeroArticle); },
      [] { ModifierArticleDisponibiliteCourante(0); }, corriger, signaler);
}

// The repair moves the first place to the last of the week and leaves the end for the next check.
// With 100 places, 120-130 first becomes 99-130, then 99-99; treating the end first would try
// 120-99, which the table's rule forbids.
bool VerifierPlaceDebutDisponibiliteCourante(bool corriger, bool signaler) {
  return Regle(
      "PlaceDebut incorrect pour la disponibilite ",
      [](const TDispo& r) { return r.PlaceDebut < PlacesSemaine(); },
      [] { ModifierPlacesDisponibiliteCourante(PlacesSemaine() - 1, Dispo().PlaceFin); }, corriger,
      signaler);
}

bool VerifierPlaceFinDisponibiliteCourante(bool corriger, bool signaler) {
  return Regle(
      "PlaceFin incorrect pour la disponibilite ",
      [](const TDispo& r) { return r.PlaceFin < PlacesSemaine(); },
      [] { ModifierPlacesDisponibiliteCourante(Dispo().PlaceDebut, PlacesSemaine() - 1); },
      corriger, signaler);
}

bool VerifierOrdrePlacesDisponibiliteCourante(bool corriger, bool signaler) {
  return Regle(
      "PlaceDebut > PlaceFin pour la disponibilite ",
      [](const TDispo& r) { return r.PlaceFin >= r.PlaceDebut; }, {}, corriger, signaler);
}

// Repairs by keeping the weeks 1 to 52 and dropping only the stray bits; whether any usable week
// remains is the next check's matter.
bool VerifierDomainePleinDisponibiliteCourante(bool corriger, bool signaler) {
  return Regle(
      "DomaineDisponibilite plus grand que domaine plein pour la disponibilite ",
      [](const TDispo& r) { return !HorsAnnee(r.DomaineDisponibilite); },
      [] { ModifierDomaineDisponibiliteCourante(SansHorsAnnee(Dispo().DomaineDisponibilite)); },
      corriger, signaler);
}

// One week in common with the school year is enough; further weeks outside it are tolerated.
// Retirer follows the same rule when it decides whether a remainder is worth keeping.
bool VerifierDomaineDisponibiliteCourante(bool corriger, bool signaler) {
  return Regle(
      "DomaineDisponibilite incorrect pour la disponibilite ",
      [](const TDispo& r) {
        return Rencontre(r.DomaineDisponibilite, WinPreference::InfosBaseCourante().SemainesAnnee);
      },
      {}, corriger, signaler);
}

bool VerifierDoublonsDisponibiliteCourante(bool corriger, bool signaler) {
  const std::uint32_t numero = Unite().NumeroCourant();
  if (numero == 0) return false;
  const TDispo r = Dispo();
  TListeNumeros doublons;
  Traces::InitialiserListe(doublons);
  {
    // The guard ends with this block, so the record is current again when Description describes
    // it.
    TGardePosition garde(Unite());
    for (std::uint32_t n : Doublons(r, numero)) Traces::InsererTrie(n, doublons);
  }
  // Worked out before the list is released below. When correcting, the doubles go and the current
  // record stays.
  const bool correct = doublons.Nombre == 0;
  if (!correct) {
    if (signaler)
      TUniteTable::Signaler("Il existe des doublons pour la disponibilite " + Description());
    if (corriger) SupprimerDisponibilites(doublons);
  }
  Traces::LibererListe(doublons);
  return correct;
}

// A child course has no availabilities of its own, its parent's count for it. The answer is false
// even when the record has just been deleted, because the fault was there.
bool VerifierCoursFilsDisponibiliteCourante(bool corriger, bool signaler) {
  const TDispo& r = Dispo();
  if (Unite().NumeroCourant() == 0) return false;
  if (r.GenreArticle != GA_Cours || WinCours::ParenteCours(r.NumeroArticle) != WinCours::CoursFils)
    return true;
  if (signaler)
    TUniteTable::Signaler("Il existe des disponibilités affectées à un cours fils " +
                          Description());
  if (corriger) Unite().SupprimerCourant(false);
  return false;
}

bool VerifierOrdrePlacesDisponibilites(bool corriger, bool signaler) {
  bool correct = true;
  // The function answers false so that the walk goes on to the next record; the result is gathered
  // in correct.
  Unite().Parcourir(0, [&] {
    correct = VerifierOrdrePlacesDisponibiliteCourante(corriger, signaler) && correct;
    return false;
  });
  return correct;
}

// ---------------------------------------------------------------------------
// Merge

bool ConvertirPlacesEntreBases(const TContexteFusion& contexte, std::uint32_t& debut,
                               std::uint32_t& fin, bool& enroule) {
  // Each end is split into a day and a place within the day, the day is matched by weekday, the
  // place is converted and shifted, and the two are put together on the target grid. debut and fin
  // are written only at the end, so every earlier refusal leaves them as they were.
  enroule = false;
  if (fin < debut) return false;
  const TGeometrie s = Geometrie(contexte.BaseSource), t = Geometrie(contexte.BaseCible);
  const std::int32_t decalage =
      contexte.Donnees ? static_cast<const TDonneesFusion*>(contexte.Donnees)->DecalageHoraire : 0;
  // The place divided by the places per day gives a column of worked days, turned here into a day
  // index counted from the source's first day. The next steps recount it from the target's first
  // day, adding 7 to avoid negative remainders: index 0 with first days 1 and 3 becomes -2, then
  // 5.
  const std::int32_t ds =
      WinJoursOuvres::IndiceDuJourOuvre(s.Base, static_cast<int>(debut) / s.PlacesParJour);
  const std::int32_t de =
      WinJoursOuvres::IndiceDuJourOuvre(s.Base, static_cast<int>(fin) / s.PlacesParJour);
  // Only mode 3 lets an interval run over the end of the week; in the other modes the search below
  // stops at day 6.
  bool enroulementPermis = contexte.ModeCourant == 3;
  bool finEnroulee = enroulementPermis && ds + 2 < t.PremierJour;
  // The start: the same weekday, or the next worked one.
  int i = ((ds + s.PremierJour - t.PremierJour) % 7 + 7) % 7;
  std::int32_t placeDebut = static_cast<std::int32_t>(debut) % s.PlacesParJour;
  if (!Ouvre(t, i)) {
    // The start's own day is closed in the target, so the interval begins at the first place of
    // the next open day.
    placeDebut = 0;
    // The number of days up to the interval's last one. For an interval over two days with the
    // first one closed, one step is allowed; if the second is closed too, the count falls below 0
    // and nothing is converted.
    int restants = de - ds;
    bool trouve = false;
    while (!trouve) {
      if (i == 6) {
        if (!enroulementPermis || restants <= 0) return false;
        i = 0;
        // The end of the week may be crossed once only, and the end is then no longer counted as
        // lying in the next week.
        enroulementPermis = finEnroulee = false;
      } else {
        ++i;
      }
      --restants;
      if (restants < 0) return false;
      trouve = Ouvre(t, i);
    }
  }
  // A start at the first place of the day stays there under a later shift, so that an interval
  // from the beginning of the day keeps reaching it. An earlier shift is held at 0.
  if (placeDebut != 0 || decalage < 1)
    placeDebut = std::max(0, Convertir(placeDebut, s, t) + decalage * t.PlacesParHeure);
  placeDebut = std::min(placeDebut, t.PlacesParJour - 1);
  // Columns of the target grid count open days only, so the weekday index becomes a rank among
  // them before it is multiplied.
  const std::int32_t colonneDebut = WinJoursOuvres::RangDuJourOuvre(t.Base, i);
  const std::int32_t nouveauDebut = placeDebut + colonneDebut * t.PlacesParJour;
  if (nouveauDebut >= t.PlacesParSemaine) return false;
  enroule = finEnroulee && de + 2 >= t.PremierJour;
  // The end: the same weekday, or the previous worked one.
  int j = ((de + s.PremierJour - t.PremierJour) % 7 + 7) % 7;
  std::int32_t placeFin = 0;
  if (!Ouvre(t, j)) {
    int restants = de - ds;
    while (!Ouvre(t, j)) {
      // The search for an open day goes backwards, no further than the days the interval spans and
      // never past the first day of the week.
      if (j == 0 || restants <= 0) return false;
      --j;
      --restants;
    }
    placeFin = t.PlacesParJour - 1;
  } else if ((fin + 1) % static_cast<std::uint32_t>(s.PlacesParJour) != 0) {
    // An end is included in its interval, so it is converted as a number of places and 1 is taken
    // off afterwards. If the conversion doubles the places, end 3 is 4 places, then 8, hence end
    // 7; converting 3 itself would give 6 and lose a place.
    placeFin = Convertir(static_cast<std::int32_t>(fin) % s.PlacesParJour + 1, s, t) +
               decalage * t.PlacesParHeure - 1;
  } else {
    // An end on the last place of the day stays on the last place, whatever the shift.
    placeFin = t.PlacesParJour - 1;
  }
  std::int32_t colonneFin = WinJoursOuvres::RangDuJourOuvre(t.Base, j);
  // The shift moved the end before its day: it falls back to the last place of the previous
  // column. In the first column, or in the start's own column, nothing of the interval is left.
  if (placeFin < 0) {
    if (colonneFin == 0 || colonneFin == colonneDebut) return false;
    --colonneFin;
    placeFin = t.PlacesParJour - 1;
  }
  placeFin = std::min(placeFin, t.PlacesParJour - 1);
  std::int32_t nouvelleFin = placeFin + colonneFin * t.PlacesParJour;
  if (nouveauDebut < t.PlacesParSemaine && nouvelleFin >= t.PlacesParSemaine - 1)
    nouvelleFin = t.PlacesParSemaine - 1;
  debut = static_cast<std::uint32_t>(nouveauDebut);
  fin = static_cast<std::uint32_t>(std::max(0, nouvelleFin));
  // An end before the start is accepted only together with enroule, which tells the caller to
  // write two intervals.
  return nouvelleFin >= nouveauDebut || enroule;
}

// ---------------------------------------------------------------------------
// Intervals

bool AjouterDisponibilite(std::uint8_t genreArticle, std::uint32_t numero, std::uint8_t genre,
                          std::uint32_t d, std::uint32_t f, const TypeDomaineHebdomadaire& w) {
  // A closed table, an inverted interval or an empty week set leaves nothing to add and counts as
  // a success. These tests establish what Ajouter expects, and the guard brings back the caller's
  // current record after the many moves.
  if (!Unite().Handle() || d > f || w.Vide()) return true;
  TGardePosition garde(Unite());
  return Ajouter(genreArticle, numero, genre, d, f, w);
}

bool RetirerDisponibilite(std::uint8_t genreArticle, std::uint32_t numero, std::uint8_t genre,
                          std::uint32_t d, std::uint32_t f, const TypeDomaineHebdomadaire& w) {
  if (!Unite().Handle()) return true;
  TGardePosition garde(Unite());
  return Retirer(genreArticle, numero, genre, d, f, w);
}

// Cuts two intervals that meet into what lies before the common part, the common part, and what
// lies after it; the two flags say whether the head and the tail belong to the first interval. For
// 5-12 and 8-20: head 5-7 of the first, common 8-12, tail 13-20 of the second. Callers check with
// Chevauche first, since without a meeting the common part is inverted.
TDecoupage DecouperIntervalle(std::int64_t a1, std::int64_t a2, std::int64_t r1, std::int64_t r2) {
  TDecoupage c;
  c.NouveauCommenceAvant = a1 < r1;
  c.NouveauFinitApres = r2 < a2;
  // Equal starts give no head and equal ends no tail; callers recognise a part that exists by a
  // start of 0 or more.
  if (a1 != r1) {
    c.TeteDebut = std::min(a1, r1);
    c.TeteFin = std::max(a1, r1) - 1;
  }
  c.CommunDebut = std::max(a1, r1);
  c.CommunFin = std::min(a2, r2);
  if (a2 != r2) {
    c.QueueDebut = std::min(a2, r2) + 1;
    c.QueueFin = std::max(a2, r2);
  }
  return c;
}

namespace {

// The intervals of a rectangle of days and places of the day, each given to
// the operation; 0, or 2 when one answered false.
int Rectangle(const std::function<bool(std::uint32_t, std::uint32_t)>& operation, int c, int l,
              int p1, int p2) {
  const int ppj = PlacesJour();
  // An empty or inverted rectangle holds nothing to do and answers 0, like a success.
  if (c < 0 || l < c || p1 < 0 || p2 < p1) return 0;
  bool ok = true;
  const auto place = [](int v) { return static_cast<std::uint32_t>(v); };
  // A single day, or whole days in a row, form one unbroken interval; otherwise each day gets its
  // own. With 10 places a day, days 1 to 2 over places 0-9 give 10-29, while places 2-4 give 12-14
  // and 22-24.
  if (c == l || (p1 == 0 && p2 == ppj - 1)) {
    ok = operation(place(c * ppj + p1), place(l * ppj + p2));
  } else {
    for (int jour = c; jour <= l; ++jour)
      ok = operation(place(jour * ppj + p1), place(jour * ppj + p2)) && ok;
  }
  return ok ? 0 : 2;
}

// Runs the operation with each course of the list made current, then returns to the course that
// was current before. Answer 0 counts as done and 1 as partly done; any other answer is counted
// nowhere, nor is a course that cannot be reached.
void SurListe(const TListeNumeros& cours, const std::function<int()>& operation, int& reussis,
              int& partiels) {
  reussis = partiels = 0;
  TGardePosition garde(WinCours::Unite());
  // The values of a list are numbered from 1, not from 0.
  for (std::uint32_t i = 1; i <= cours.Nombre; ++i) {
    if (!WinCours::AllerAuCours(cours.Valeur(i))) continue;
    const int r = operation();
    if (r == 0) ++reussis;
    if (r == 1) ++partiels;
  }
}

}  // namespace

int AjouterDisponibiliteCoursCourantJours(std::uint8_t genre, const TypeDomaineHebdomadaire& w,
                                          int c, int l, int p1, int p2) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // Nothing is added to a child course, as VerifierCoursFilsDisponibiliteCourante would reject the
  // record. The answer is 0 all the same.
  if (cours == 0 || WinCours::ParenteCoursCourant() == WinCours::CoursFils) return 0;
  return Rectangle(
      [&](std::uint32_t d, std::uint32_t f) {
        return AjouterDisponibilite(GA_Cours, cours, genre, d, f, w);
      },
      c, l, p1, p2);
}

int RetirerDisponibiliteCoursCourantJours(std::uint8_t genre, const TypeDomaineHebdomadaire& w,
                                          int c, int l, int p1, int p2) {
  std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return 0;
  // Unlike the addition, a removal asked of a child course is carried out on its parent, which
  // holds the records.
  if (WinCours::ParenteCoursCourant() == WinCours::CoursFils)
    cours = WinCours::CoursPereCoursCourant();
  return Rectangle(
      [&](std::uint32_t d, std::uint32_t f) {
        return RetirerDisponibilite(GA_Cours, cours, genre, d, f, w);
      },
      c, l, p1, p2);
}

void AjouterDisponibiliteCoursJours(const TListeNumeros& cours, std::uint8_t genre,
                                    const TypeDomaineHebdomadaire& w, int c, int l, int p1, int p2,
                                    int& reussis, int& partiels) {
  SurListe(
      cours, [&] { return AjouterDisponibiliteCoursCourantJours(genre, w, c, l, p1, p2); }, reussis,
      partiels);
}

void RetirerDisponibiliteCoursJours(const TListeNumeros& cours, std::uint8_t genre,
                                    const TypeDomaineHebdomadaire& w, int c, int l, int p1, int p2,
                                    int& reussis, int& partiels) {
  SurListe(
      cours, [&] { return RetirerDisponibiliteCoursCourantJours(genre, w, c, l, p1, p2); }, reussis,
      partiels);
}

// ---------------------------------------------------------------------------
// Walkers

bool ParcourirDisponibilitesArticleDuGenre(std::uint8_t genreArticle, std::uint32_t numero,
                                           int genre, const TActionDisponibilite& action,
                                           void* donnees, bool tous,
                                           const TypeDomaineHebdomadaire& w) {
  return ParcourirDe(genreArticle, numero, genre, action, donnees, tous, w);
}

bool ParcourirDisponibilitesArticle(std::uint8_t genreArticle, std::uint32_t numero,
                                    const TActionDisponibilite& action, void* donnees, bool tous,
                                    const TypeDomaineHebdomadaire& w) {
  return ParcourirDe(genreArticle, numero, TousLesGenres, action, donnees, tous, w);
}

bool ParcourirDisponibilitesArticleCourantDuGenre(std::uint8_t genreArticle, int genre,
                                                  const TActionDisponibilite& action, void* donnees,
                                                  bool tous, const TypeDomaineHebdomadaire& w) {
  return ParcourirDe(genreArticle, NumeroArticleCourant(genreArticle), genre, action, donnees, tous,
                     w);
}

bool ParcourirDisponibilitesArticleCourant(std::uint8_t genreArticle,
                                           const TActionDisponibilite& action, void* donnees,
                                           bool tous, const TypeDomaineHebdomadaire& w) {
  return ParcourirDe(genreArticle, NumeroArticleCourant(genreArticle), TousLesGenres, action,
                     donnees, tous, w);
}

bool ParcourirDisponibilitesCoursCourantDuGenre(int genre, const TActionDisponibilite& action,
                                                void* donnees, bool tous,
                                                const TypeDomaineHebdomadaire& w) {
  return ParcourirDe(GA_Cours, WinCours::Unite().NumeroCourant(), genre, action, donnees, tous, w);
}

bool ParcourirDisponibilitesCoursCourant(const TActionDisponibilite& action, void* donnees,
                                         bool tous, const TypeDomaineHebdomadaire& w) {
  return ParcourirDisponibilitesCoursCourantDuGenre(TousLesGenres, action, donnees, tous, w);
}

bool ParcourirDisponibilitesRessourceDuGenre(std::uint8_t genre, std::uint32_t numero,
                                             int genreDisponibilite,
                                             const TActionDisponibilite& action, void* donnees,
                                             bool tous, const TypeDomaineHebdomadaire& w,
                                             bool liees) {
  switch (genre) {
    case GenreGroupe: {
      // A group's own components (widened walk), each walked for itself.
      const auto& s = WinRelationCoursRessource::Services;
      // A group has no records of its own. Its components are walked only when the caller asks for
      // them and the service is there.
      if (!liees || !s.ParcourirRessourcesLiees) return false;
      return s.ParcourirRessourcesLiees(
          genre, numero, true, false, [&](std::uint8_t g, std::uint32_t n) {
            // Groups among the components are passed over, and the inner call has liees at false,
            // so the recursion goes one level deep. An action answering true ends the whole walk.
            if (g == GenreGroupe) return false;
            return ParcourirDisponibilitesRessourceDuGenre(g, n, genreDisponibilite, action,
                                                           donnees, tous, w, false);
          });
    }
    // A class part is read through the records of its class.
    case GenrePartie:
      return ParcourirDe(GA_Classe, ClasseDeLaPartie(numero), genreDisponibilite, action, donnees,
                         tous, w);
    // A room in a group is read through the records of the root group.
    case GenreSalle:
      return ParcourirDe(GA_Salle, ProprietaireDesDisponibilites(genre, numero), genreDisponibilite,
                         action, donnees, tous, w);
    default:
      return ParcourirDe(GenreArticleDeGenreRessource(genre), numero, genreDisponibilite, action,
                         donnees, tous, w);
  }
}

// Written as a walk action: answering false lets the walk go on to the next record, and
// ParcourirDe tolerates the deletion because it holds a list of numbers.
bool SupprimerDisponibiliteCouranteAction(void*) {
  Unite().SupprimerCourant(false);
  return false;
}

// ---------------------------------------------------------------------------
// Queries

bool EstPlaceIndisponibleDureCoursCourant(std::uint32_t place) {
  // Any week counts: the walk ignores the weeks, and one hard record that covers the place in at
  // least one week ends it with true.
  return ParcourirDisponibilitesCoursCourantDuGenre(
      GD_IndisponibiliteDure,
      [place](void*) {
        const TDispo& r = Dispo();
        return !r.DomaineDisponibilite.Vide() && r.PlaceDebut <= place && place <= r.PlaceFin;
      },
      nullptr, true, AnneeComplete);
}

std::uint32_t DrapeauDisponibiliteRessource(std::uint8_t genre, std::uint32_t numero, int semaine,
                                            std::uint32_t place) {
  if (genre == GenreGroupe) return 0;
  std::uint32_t drapeau = 0;
  TDomaine s;
  // A set with this single week makes the walk pass over the records that do not hold it.
  s.Inclure(semaine);
  ParcourirDisponibilitesRessourceDuGenre(
      genre, numero, TousLesGenres,
      [&](void*) {
        const TDispo& r = Dispo();
        // The last record covering the place wins. Within an owner the records come sorted by
        // kind, so hard prevails over soft and soft over a wish, and kinds without a flag leave
        // the result alone.
        if (r.PlaceDebut <= place && place <= r.PlaceFin && DrapeauDuGenre(r.GenreDisponibilite))
          drapeau = DrapeauDuGenre(r.GenreDisponibilite);
        return false;
      },
      nullptr, false, s, false);
  return drapeau;
}

std::uint32_t DrapeauDisponibiliteRessourceCourante(std::uint8_t genre, int semaine,
                                                    std::uint32_t place) {
  return DrapeauDisponibiliteRessource(genre, NumeroCourantDuGenre(genre), semaine, place);
}

bool EstIndisponible(std::uint8_t genre, int semaine, std::uint32_t place, bool soupleCompte) {
  const std::uint32_t d = DrapeauDisponibiliteRessourceCourante(genre, semaine, place);
  // The query answers a single flag, so equality is enough. Soft unavailabilities count only when
  // the caller says so.
  return d == Cellule::Bit30 || (soupleCompte && d == Cellule::Bit29);
}

std::uint32_t DrapeauxDisponibiliteRessourceSemaines(std::uint8_t genre, std::uint32_t numero,
                                                     std::uint32_t place,
                                                     const TypeDomaineHebdomadaire& w) {
  const int premiere = TMethodesDomaine::PremiereSemaine(w);
  const int derniere = TMethodesDomaine::DerniereSemaine(w);
  std::uint32_t drapeaux = 0;
  // A first week of 0 means that the set is empty.
  if (premiere == 0) return 0;
  for (int s = premiere; s <= derniere; ++s)
    drapeaux |= DrapeauDisponibiliteRessource(genre, numero, s, place);
  return drapeaux;
}

std::uint32_t DrapeauxDisponibiliteRessourceCouranteSemaines(std::uint8_t genre,
                                                             std::uint32_t place,
                                                             const TypeDomaineHebdomadaire& w) {
  return DrapeauxDisponibiliteRessourceSemaines(genre, NumeroCourantDuGenre(genre), place, w);
}

// Answers whether a record covers the place in at least one of the weeks w; soft unavailabilities
// are left out unless soupleCompte is true.
bool EstPlaceIndisponibleRessource(std::uint8_t genre, std::uint32_t numero,
                                   const TypeDomaineHebdomadaire& w, std::uint32_t place,
                                   bool soupleCompte) {
  for (std::uint8_t k = GD_IndisponibiliteSouple; k < NombreGenresDisponibilite; ++k) {
    if (k == GD_IndisponibiliteSouple && !soupleCompte) continue;
    if (ParcourirDisponibilitesRessourceDuGenre(
            genre, numero, k,
            [place](void*) { return Dispo().PlaceDebut <= place && place <= Dispo().PlaceFin; },
            nullptr, false, w, false))
      return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Markings

namespace {

// Both halves of the occupation, A weeks and B weeks, get one cell per place of the week, all set
// to 0.
void Allouer(TOccupation& o) {
  o.A.assign(PlacesSemaine(), 0);
  o.B.assign(PlacesSemaine(), 0);
}

// Places of a record within the occupation.
template <class F>
void PourChaquePlace(const TDispo& r, const TOccupation& o, F&& f) {
  // A record may reach beyond the grid the occupation was sized for, so its end is brought back to
  // the last cell.
  const std::size_t fin = std::min<std::size_t>(r.PlaceFin, o.Places() ? o.Places() - 1 : 0);
  if (!o.Allouee()) return;
  for (std::size_t p = r.PlaceDebut; p <= fin; ++p) f(p);
}

}  // namespace

// Gathers the markings of several courses into one occupation, where Bit26 means that the courses
// seen so far agree on the cell. The first course must come with premier true, as it sets the
// cells that the others are compared with.
void ReporterOccupation(const TOccupation& temporaire, TOccupation& occupation, bool premier) {
  if (!occupation.Allouee()) Allouer(occupation);
  const auto reporter = [premier](const std::vector<std::uint32_t>& t,
                                  std::vector<std::uint32_t>& o) {
    for (std::size_t p = 0; p < o.size() && p < t.size(); ++p) {
      if (premier) {
        o[p] = t[p] | Cellule::Bit26;
      } else {
        // A non-empty cell is given Bit26 before the comparison, to match a cell on which the
        // courses still agree. Bit30 from two courses stays Bit30 with Bit26; a third course with
        // an empty cell leaves Bit30 alone, and Bit26 does not come back for later courses.
        const std::uint32_t c = t[p] != 0 ? t[p] | Cellule::Bit26 : t[p];
        if (o[p] != c) o[p] = (o[p] | c) & ~Cellule::Bit26;
      }
    }
  };
  reporter(temporaire.A, occupation.A);
  reporter(temporaire.B, occupation.B);
}

void MarquerDisponibilitesCoursCourant(TOccupation& occupation, const TypeDomaineHebdomadaire& w,
                                       bool premier) {
  TOccupation t;
  Allouer(t);
  if (!occupation.Allouee()) Allouer(occupation);
  if (premier) {
    // The week choice of the first course puts Bit24 on the half it does not use: choice 1 marks
    // the B cells, choice 2 the A cells. With a further course the mark is cleared from both
    // halves of the occupation.
    const std::uint8_t choix = WinCours::Unite().Tampon() && WinCours::Unite().NumeroCourant()
                                   ? WinCours::Unite().Tampon()->ChoixSemaine
                                   : 0;
    if (choix == 1)
      for (auto& c : t.B) c |= Cellule::Bit24;
    if (choix == 2)
      for (auto& c : t.A) c |= Cellule::Bit24;
  } else {
    for (auto& c : occupation.A) c &= ~Cellule::Bit24;
    for (auto& c : occupation.B) c &= ~Cellule::Bit24;
  }
  std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // A child course shows the availabilities of its parent.
  if (WinCours::ParenteCoursCourant() == WinCours::CoursFils)
    cours = WinCours::CoursPereCoursCourant();
  ParcourirDe(
      GA_Cours, cours, TousLesGenres,
      [&](void*) {
        const TDispo& r = Dispo();
        // These bits differ from DrapeauDuGenre: here Bit29 is a wish and Bit25 a soft
        // unavailability, whereas for resources Bit29 is the soft one.
        // CreerDisponibilitesCoursDOccupation reads this set, so the two must change together.
        const std::uint32_t drapeau = r.GenreDisponibilite == GD_Voeu ? Cellule::Bit29
                                      : r.GenreDisponibilite == GD_IndisponibiliteSouple
                                          ? Cellule::Bit25
                                          : Cellule::Bit30;
        PourChaquePlace(r, t, [&](std::size_t p) {
          t.A[p] |= drapeau;
          t.B[p] |= drapeau;
        });
        return false;
      },
      nullptr, false, w);
  // The course is marked in a table of its own and carried over in one go, because the comparison
  // needs its complete cells, the empty ones included.
  ReporterOccupation(t, occupation, premier);
}

void MarquerDisponibilitesRessource(std::uint8_t genre, std::uint32_t numero,
                                    const TypeDomaineHebdomadaire& w, TOccupation& occupation) {
  if (!occupation.Allouee()) Allouer(occupation);
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  ParcourirDe(
      GenreArticleDeGenreRessource(genre), numero, TousLesGenres,
      [&](void*) {
        const TDispo& r = Dispo();
        // The kind chooses both the flag and entier, the bit added for full cover of the weeks
        // asked for. Replacement ranges take Bit24 for it and the other kinds Bit27.
        std::uint32_t drapeau = 0, entier = Cellule::Bit27;
        switch (r.GenreDisponibilite) {
          case GD_Voeu:
            drapeau = Cellule::Bit28;
            break;
          case GD_IndisponibiliteSouple:
            drapeau = Cellule::Bit29;
            break;
          case GD_IndisponibiliteDure:
            drapeau = Cellule::Bit30;
            break;
          case GD_PlageRemplacementPriorite1:
            drapeau = Cellule::Bit26;
            entier = Cellule::Bit24;
            break;
          case GD_PlageRemplacementPriorite2:
            drapeau = Cellule::Bit25;
            entier = Cellule::Bit24;
            break;
          default:
            // A record of an unknown kind marks nothing, and the walk continues.
            return false;
        }
        const auto moitie = [&](const TDomaine& genreSemaines,
                                std::vector<std::uint32_t>& cellules) {
          const TDomaine wa = w * genreSemaines;
          // This must come before the inclusion test, because an empty set is included in every
          // set and would pass for full cover.
          if (!Rencontre(wa, r.DomaineDisponibilite)) return;
          // If the A weeks asked for are 1 and 3, a record on weeks 1 to 3 covers them and its A
          // cells get entier; a record on week 1 alone gets only the flag of its kind there.
          if (wa.Inclus(r.DomaineDisponibilite)) drapeau |= entier;
          PourChaquePlace(r, occupation, [&](std::size_t p) { cellules[p] |= drapeau; });
        };
        moitie(infos.SemainesQ1, occupation.A);
        moitie(infos.SemainesQ2, occupation.B);
        return false;
      },
      nullptr, false, w);
}

void MarquerDisponibilitesRessourceCourante(std::uint8_t genre, const TypeDomaineHebdomadaire& w,
                                            TOccupation& occupation) {
  MarquerDisponibilitesRessource(genre, NumeroCourantDuGenre(genre), w, occupation);
}

void MarquerDiagnosticDisponibilitesRessource(std::uint8_t genre, std::uint32_t numero,
                                              const TypeDomaineHebdomadaire& w,
                                              TOccupation& occupation) {
  if (!occupation.Allouee()) Allouer(occupation);
  ParcourirDe(
      GenreArticleDeGenreRessource(genre), numero, TousLesGenres,
      [&](void*) {
        const TDispo& r = Dispo();
        PourChaquePlace(r, occupation, [&](std::size_t p) {
          // The cell is taken apart into flags and value so that a flag can be added without
          // touching the value. Both halves then receive the A cell's content, since this view
          // makes no difference between A and B weeks.
          std::uint32_t drapeaux = Cellule::Drapeaux(occupation.A[p]);
          const std::uint32_t valeur = Cellule::Valeur(occupation.A[p]);
          if (r.GenreDisponibilite == GD_IndisponibiliteSouple) drapeaux |= Cellule::Bit27;
          if (r.GenreDisponibilite == GD_IndisponibiliteDure) drapeaux |= Cellule::Bit28;
          occupation.A[p] = occupation.B[p] = drapeaux | valeur;
        });
        return false;
      },
      nullptr, false, w);
}

// ---------------------------------------------------------------------------
// Forbidden weeks

namespace {

std::unique_ptr<TTableauDomaine> TableDesPlaces() {
  return std::make_unique<TTableauDomaine>(static_cast<int>(PlacesSemaine()));
}

// Each record the walk makes current adds its weeks within W to its places.
TActionDisponibilite Interdire(TTableauDomaine& t, const TDomaine& w) {
  // The table is captured by reference and must outlive the action, while the weeks are copied
  // into it. Only weeks both in the record and in w become forbidden, and places beyond the grid
  // are left out.
  return [&t, w](void*) {
    const TDispo& r = Dispo();
    const TDomaine s = r.DomaineDisponibilite * w;
    const std::uint32_t fin = std::min<std::uint32_t>(r.PlaceFin, PlacesSemaine() - 1);
    for (std::uint32_t p = r.PlaceDebut; p <= fin; ++p) t.Unir(s, static_cast<int>(p));
    return false;
  };
}

}  // namespace

std::unique_ptr<TTableauDomaine> SemainesInterditesCours(std::uint32_t cours,
                                                         const TypeDomaineHebdomadaire& w) {
  auto t = TableDesPlaces();
  // An empty week set or an unknown course gives a table with nothing forbidden, so a caller that
  // needs to tell the two apart must test first, as JoursPossiblesCours does.
  if (w.Vide() || !WinCours::ExisteCours(cours)) return t;
  ParcourirDe(GA_Cours, cours, GD_IndisponibiliteDure, Interdire(*t, w), nullptr, false, w);
  return t;
}

std::unique_ptr<TTableauDomaine> SemainesInterditesRessource(std::uint8_t genre,
                                                             std::uint32_t numero,
                                                             const TypeDomaineHebdomadaire& w) {
  auto t = TableDesPlaces();
  TUniteTable* u = WinRelationCoursRessource::UniteDuGenre(genre);
  if (w.Vide() || !u || !u->Existe(numero)) return t;
  // Goes through the resource walk, so class parts and rooms in groups bring in the records of
  // their class or root group.
  ParcourirDisponibilitesRessourceDuGenre(genre, numero, GD_IndisponibiliteDure, Interdire(*t, w),
                                          nullptr, false, w, false);
  // One calculation option per sort of resource decides on soft unavailabilities: they are
  // forbidden like hard ones unless the option is set.
  const int option = genre == GenreProfesseur ? 30 : genre == GenreSalle ? 31 : 29;
  if (!WinPreference::InfosBaseCourante().OptionsCalcul.Contient(option))
    ParcourirDisponibilitesRessourceDuGenre(genre, numero, GD_IndisponibiliteSouple,
                                            Interdire(*t, w), nullptr, false, w, false);
  return t;
}

std::unique_ptr<TTableauDomaine> JoursAvecPlageLibre(const TTableauDomaine& t,
                                                     const TypeDomaineHebdomadaire& w, int l) {
  // For each week of w and each open day, looks for l free places in a row and notes the week
  // under the day's column in the result. Days are columns of the grid, as in the places.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  const int jours = std::max(0, g.NombreJours);
  const int ppj = std::max(0, g.PlacesParJour);
  auto r = std::make_unique<TTableauDomaine>(jours);
  for (int i = 1; i <= 52; ++i) {
    if (!w.Contient(i)) continue;
    for (int j = 0; j < jours; ++j) {
      const int indice = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, j);
      // A column that leads to no open weekday never offers a range.
      if (indice < 0 || indice >= 7 || !infos.JoursOuvres[indice]) continue;
      // The count starts afresh every day, so a range never runs from one day into the next.
      int libres = 0;
      for (int p = 0; p < ppj; ++p) {
        const int place = j * ppj + p;
        // A forbidden place breaks the run. With l at 3, places 0 and 1 free, 2 forbidden and 3 to
        // 5 free, the run is complete at place 5. Places beyond the table count as free.
        if (place < t.Nombre() && t.Contient(place, i)) {
          libres = 0;
          continue;
        }
        if (++libres >= l) {
          r->AjouterSemaine(i, j);
          break;
        }
      }
    }
  }
  return r;
}

std::unique_ptr<TTableauDomaine> JoursPossiblesCours(std::uint32_t cours,
                                                     const TypeDomaineHebdomadaire& w) {
  // An unknown course must give no possible day; going on would find no forbidden week for it and
  // declare every open day possible.
  if (w.Vide() || !WinCours::ExisteCours(cours))
    return std::make_unique<TTableauDomaine>(
        std::max(0, WinPreference::DimensionsGrille(NetBase::BaseCourante).NombreJours));
  return JoursAvecPlageLibre(*SemainesInterditesCours(cours, w), w, WinCours::DureeCours(cours));
}

std::unique_ptr<TTableauDomaine> JoursPossiblesRessource(std::uint8_t genre, std::uint32_t numero,
                                                         const TypeDomaineHebdomadaire& w, int l) {
  if (w.Vide())
    return std::make_unique<TTableauDomaine>(
        std::max(0, WinPreference::DimensionsGrille(NetBase::BaseCourante).NombreJours));
  return JoursAvecPlageLibre(*SemainesInterditesRessource(genre, numero, w), w, l);
}

// ---------------------------------------------------------------------------
// Availabilities from an occupation

void CreerDisponibilitesRessourceDOccupation(std::uint32_t numero, std::uint8_t genreArticle,
                                             const TOccupation& occupation,
                                             const TypeDomaineHebdomadaire& w) {
  // Turns marked cells back into records, the A half over the A weeks and the B half over the B
  // weeks. As it adds through AjouterDisponibilite, the same places marked in both halves end as
  // one record holding the weeks of both.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const auto moitie = [&](const std::vector<std::uint32_t>& cellules, const TDomaine& semaines) {
    const TDomaine s = w * semaines;
    std::size_t p = 0;
    while (p < cellules.size()) {
      // Neighbouring cells form one interval while their flags are equal; their values are
      // ignored.
      const std::uint32_t d = Cellule::Drapeaux(cellules[p]);
      std::size_t fin = p;
      while (fin + 1 < cellules.size() && Cellule::Drapeaux(cellules[fin + 1]) == d) ++fin;
      if (d != 0) {
        // When a cell carries several flags the strongest decides: hard, then soft, then wish.
        // Flags other than these three give a hard unavailability.
        const std::uint8_t genre = (d & Cellule::Bit30)   ? GD_IndisponibiliteDure
                                   : (d & Cellule::Bit29) ? GD_IndisponibiliteSouple
                                   : (d & Cellule::Bit28) ? GD_Voeu
                                                          : GD_IndisponibiliteDure;
        AjouterDisponibilite(genreArticle, numero, genre, static_cast<std::uint32_t>(p),
                             static_cast<std::uint32_t>(fin), s);
      }
      p = fin + 1;
    }
  };
  moitie(occupation.A, infos.SemainesQ1);
  moitie(occupation.B, infos.SemainesQ2);
}

void CreerDisponibilitesCoursDOccupation(std::uint32_t cours, const TOccupation& occupation) {
  const std::uint32_t masque = Cellule::Bit25 | Cellule::Bit29 | Cellule::Bit30;
  const auto drapeaux = [&](std::size_t p) {
    // The A cell speaks for the place; the B cell is consulted only when A has no flag.
    const std::uint32_t a = Cellule::Drapeaux(occupation.A[p]);
    return a != 0 || p >= occupation.B.size() ? a : Cellule::Drapeaux(occupation.B[p]);
  };
  std::size_t p = 0;
  while (p < occupation.A.size()) {
    const std::uint32_t d = drapeaux(p);
    std::size_t fin = p;
    // Cells without one of the three course flags are passed over one at a time. A run needs all
    // flags equal, not just those of the mask, so a difference in another bit also starts a new
    // record.
    if (d & masque) {
      while (fin + 1 < occupation.A.size() && drapeaux(fin + 1) == d) ++fin;
      // Reads the bits as MarquerDisponibilitesCoursCourant sets them: Bit30 hard, Bit25 soft, and
      // what remains, Bit29, a wish.
      const std::uint8_t genre = (d & Cellule::Bit30)   ? GD_IndisponibiliteDure
                                 : (d & Cellule::Bit25) ? GD_IndisponibiliteSouple
                                                        : GD_Voeu;
      // Created directly, with no joining and no giving way, so conflicting records of the course
      // must be gone beforehand.
      Unite().Creer([&](void* a) {
        auto* r = static_cast<TDispo*>(a);
        r->GenreArticle = GA_Cours;
        r->NumeroArticle = cours;
        r->GenreDisponibilite = genre;
        r->PlaceDebut = static_cast<std::uint32_t>(p);
        r->PlaceFin = static_cast<std::uint32_t>(fin);
        r->DomaineDisponibilite = AnneeComplete;
      });
    }
    p = fin + 1;
  }
}

bool RemplacerDisponibilitesCoursCourant(const TOccupation& occupation,
                                         const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return false;
  // Only wishes and soft and hard unavailabilities are replaced; a replacement range of the course
  // stays.
  for (std::uint8_t k = GD_Voeu; k <= GD_IndisponibiliteDure; ++k) {
    // For the whole year the records are simply deleted; for fewer weeks they are cut, so that
    // what they say about the other weeks survives.
    if (!(w == AnneeComplete))
      RetirerDisponibilite(GA_Cours, cours, k, 0, PlacesSemaine() - 1, w);
    else
      SupprimerDisponibilitesDuGenre(GA_Cours, cours, k);
  }
  CreerDisponibilitesCoursDOccupation(cours, occupation);
  return false;
}

// ---------------------------------------------------------------------------
// Changes of the school year

namespace {

// Every record of a teacher, a class or a room given to the routine, which
// answers its new weeks: written when some remain, else the record deleted.
void PourChaqueRessource(const std::function<bool(const TDispo&)>& filtre,
                         const std::function<TDomaine(const TDispo&)>& nouvelles) {
  Unite().Parcourir(0, [&] {
    // A copy, so the routine that works out the new weeks is not affected by changes to the
    // buffer. Courses are left out: only teachers, classes and rooms are adapted here.
    const TDispo r = Dispo();
    if (r.GenreArticle == GA_Cours || (filtre && !filtre(r))) return false;
    const TDomaine n = nouvelles(r);
    // A record without weeks would stand for nothing and goes; one whose weeks did not change is
    // not written.
    if (n.Vide())
      Unite().SupprimerCourant(false);
    else if (!(n == r.DomaineDisponibilite))
      ModifierDomaineDisponibiliteCourante(n);
    return false;
  });
}

}  // namespace

void DecalerDomainesDisponibilites(int w1, int w2, int w3) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TDomaine a = infos.SemainesQ1, b = infos.SemainesQ2;
  // Week i of the old year becomes week i - s. With w1 at 3, s is 2: old week 5 becomes 3, and
  // weeks 1 and 2 drop out.
  const int s = w1 - 1;
  PourChaqueRessource({}, [&](const TDispo& r) {
    const TDomaine& d = r.DomaineDisponibilite;
    // Starts empty, so a week remains only if one of the steps below puts it in; a record left
    // with none is deleted by PourChaqueRessource.
    TDomaine n;
    if (s < 0) {
      const int nombre = -s;
      const int pa = TMethodesDomaine::PremiereSemaine(a),
                pb = TMethodesDomaine::PremiereSemaine(b);
      const bool commenceParA = pa != 0 && pa < pb;
      // The added weeks alternate between A and B so that the rhythm runs on into the old first
      // week. With two weeks added before a year starting with A, the new weeks 1 and 2 are A and
      // B, and old week 1, an A week, becomes week 3. Each takes the record's answer for the first
      // A or B week.
      bool genreA = (nombre % 2 == 0) == commenceParA;
      for (int j = 1; j <= nombre; ++j) {
        if (d.Contient(genreA ? pa : pb)) n.Inclure(j);
        genreA = !genreA;
      }
    }
    // The old year ended before the new one does: the additional weeks follow the record's answer
    // for the last A and the last B week of the old year.
    if (w2 > w3) {
      const int da = TMethodesDomaine::DerniereSemaine(a),
                db = TMethodesDomaine::DerniereSemaine(b);
      bool versB = da != 0 && da < db;
      for (int j = w3 - s + 1; j <= w2 - s; ++j) {
        if (j >= 1 && j <= 55 && d.Contient(versB ? db : da)) n.Inclure(j);
        versB = !versB;
      }
    }
    // The weeks both years share are moved by s; those that would fall before week 1 or after the
    // new end are left out.
    for (int i = 1; i <= w3; ++i)
      if (d.Contient(i) && i - s >= 1 && i - s <= w2 - s && i - s <= 55) n.Inclure(i - s);
    return n;
  });
}

// Adapts the current record when the last week goes from c to d. A shorter year cuts the weeks
// after d. A longer one extends the record by its habit, so the A and B weeks of the base must
// already include the new ones.
void AjusterFinAnneeDisponibiliteCourante(int d, int c) {
  if (Unite().NumeroCourant() == 0) return;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TDomaine n = Dispo().DomaineDisponibilite;
  if (d < c) {
    n -= TDomaine::Intervalle(d + 1, 52);
  } else {
    for (const TDomaine* genre : {&infos.SemainesQ1, &infos.SemainesQ2}) {
      // The last A (then B) week at or before the old end tells whether the record was following
      // that rhythm. With c 40, d 44 and A on odd weeks, a record holding 39 but not 40 gains 41
      // and 43 only.
      int reference = 0;
      for (int i = std::min(c, 52); i >= 1 && reference == 0; --i)
        if (genre->Contient(i)) reference = i;
      if (reference == 0 || !n.Contient(reference)) continue;
      for (int i = c + 1; i <= d; ++i)
        if (genre->Contient(i)) n.Inclure(i);
    }
  }
  if (n.Vide())
    Unite().SupprimerCourant(false);
  else if (!(n == Dispo().DomaineDisponibilite))
    ModifierDomaineDisponibiliteCourante(n);
}

void AdapterDisponibilitesFinAnnee(bool ajuster, const TypeDomaineHebdomadaire&,
                                   const TypeDomaineHebdomadaire&, int d, int c) {
  // When adjusting, every record of the table is taken, those of courses included. Otherwise the
  // work is left to the service, for each teacher, class and room in turn.
  if (ajuster) {
    Unite().Parcourir(0, [&] {
      AjusterFinAnneeDisponibiliteCourante(d, c);
      return false;
    });
    return;
  }
  // The service is optional; without it there is nothing to recompute.
  if (!Services.RecalculerRessourceCourante) return;
  for (std::uint8_t genre : {GenreProfesseur, GenreClasse, GenreSalle})
    if (TUniteTable* u = WinRelationCoursRessource::UniteDuGenre(genre))
      u->Parcourir(0, [&] {
        // The service receives only the kind, so it depends on this walk having made the resource
        // current.
        Services.RecalculerRessourceCourante(genre);
        return false;
      });
}

void InsererSemainesDisponibilites(std::uint32_t calendrier, bool apres, int w, int n) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // One reference week for A and one for B, the nearest to the insertion: the last before w when
  // inserting after, the first from w on when inserting before. A 0 means none was found, and no
  // week of that sort is then added.
  int references[2] = {0, 0};
  const TDomaine* genres[2] = {&infos.SemainesQ1, &infos.SemainesQ2};
  for (int g = 0; g < 2; ++g) {
    if (apres) {
      for (int i = w - 1; i >= 1 && references[g] == 0; --i)
        if (genres[g]->Contient(i)) references[g] = i;
    } else {
      for (int i = w; i <= 52 && references[g] == 0; ++i)
        if (genres[g]->Contient(i)) references[g] = i;
    }
  }
  const TDomaine r = apres ? TDomaine::Intervalle(w, w + n) : TDomaine::Intervalle(w - n, w - 1);
  PourChaqueRessource(
      [calendrier](const TDispo& d) {
        // Classes follow their own calendar, so only those of the given one are touched; teachers
        // and rooms always are.
        return d.GenreArticle != GA_Classe || CalendrierDeLaClasse(d.NumeroArticle) == calendrier;
      },
      [&](const TDispo& d) {
        TDomaine s = d.DomaineDisponibilite;
        // The range is cleared first and then filled again, so what the record said about those
        // weeks does not remain. The reference is looked up in the untouched weeks d, because s
        // may just have lost it.
        if (Rencontre(s, r)) s -= r;
        for (int g = 0; g < 2; ++g)
          if (references[g] != 0 && d.DomaineDisponibilite.Contient(references[g]))
            s += r * *genres[g];
        return s;
      });
}

void RepartirSemainesABDisponibilites(const TypeDomaineHebdomadaire& nouvelleA,
                                      const TypeDomaineHebdomadaire& nouvelleB) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // The weeks at which a run of weeks of some period starts cut the year
  // into segments.
  TDomaine debutsPeriodes;
  WinPeriode::ParcourirPeriodes(0, [&] {
    const TDomaine& p = WinPeriode::Unite().Tampon()->DomainePeriode;
    // Starts at 2 because week 1 opens the first segment in any case.
    for (int i = 2; i <= 52; ++i)
      if (p.Contient(i) && !p.Contient(i - 1)) debutsPeriodes.Inclure(i);
    return false;
  });
  std::vector<int> debuts;
  for (int i = 2; i <= 52; ++i)
    if (debutsPeriodes.Contient(i)) debuts.push_back(i);
  std::vector<std::pair<int, int>> segments;
  int debut = 1;
  // Starts at weeks 10 and 30 give the segments 1-9, 10-29 and 30-52. Without a start the whole
  // year is one segment.
  for (int s : debuts) {
    segments.emplace_back(debut, s - 1);
    debut = s;
  }
  segments.emplace_back(debut, 52);
  const TDomaine anciens[2] = {infos.SemainesQ1, infos.SemainesQ2};
  const TDomaine nouveaux[2] = {nouvelleA, nouvelleB};
  PourChaqueRessource({}, [&](const TDispo& r) {
    TDomaine n;
    for (const auto& [a, b] : segments) {
      const TDomaine s = TDomaine::Intervalle(a, b);
      // A segment the record does not meet must be skipped: if it had no old A week, the empty set
      // would pass the inclusion test below and give the record weeks it never had.
      if (!Rencontre(s, r.DomaineDisponibilite)) continue;
      // In a segment, a record that held all the old A weeks receives all the new ones, and
      // likewise for B. One that held only some of them receives none of that sort there.
      for (int g = 0; g < 2; ++g)
        if ((s * anciens[g]).Inclus(r.DomaineDisponibilite)) n += s * nouveaux[g];
    }
    return n;
  });
}

// Tells whether the current record's weeks are a mere fragment, matching neither a full set of A
// or B weeks nor the periods of the calendar. Courses are never judged this way.
// SupprimerSiSemainesPartielles deletes on this answer, so widening it deletes more records.
bool AuxSemainesPartielles(std::uint32_t calendrier) {
  if (Unite().NumeroCourant() == 0) return false;
  const TDispo& r = Dispo();
  if (r.GenreArticle == GA_Cours) return false;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TDomaine& d = r.DomaineDisponibilite;
  if (infos.SemainesQ1.Inclus(d) || infos.SemainesQ2.Inclus(d)) return false;
  // Without a calendar there are no periods to compare with, so any set short of all A or all B
  // weeks counts as partial.
  if (calendrier == 0) return true;
  // The weeks of the calendar's periods that the record meets. If the record holds all their A
  // weeks, or all their B weeks, and no others of that sort, it fits the periods and is kept.
  const TDomaine p = WinPeriode::SemainesDesPeriodesRencontrees(d, calendrier);
  if (d * infos.SemainesQ1 == p * infos.SemainesQ1) return false;
  return !(d * infos.SemainesQ2 == p * infos.SemainesQ2);
}

void SupprimerSiSemainesPartielles(std::uint32_t calendrier) {
  if (AuxSemainesPartielles(calendrier)) Unite().SupprimerCourant(false);
}

// ---------------------------------------------------------------------------

void ApresCreationClasse() { CopierDisponibilitesParDefautVersRessourceCourante(GenreClasse); }

// After a class changes calendar, its records that fit neither the A or B weeks nor the new
// calendar's periods are deleted. The calendar is read once before the walk and handed to each
// call.
void ApresChangementCalendrierClasse() {
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  const std::uint32_t c = WinClasse::CalendrierClasse(classe);
  ParcourirDe(
      GA_Classe, classe, TousLesGenres,
      [c](void*) {
        SupprimerSiSemainesPartielles(c);
        return false;
      },
      nullptr, true, AnneeComplete);
}

// The question to ask before such a change: the same test on the same records, but it stops at the
// first one that would go and deletes nothing.
bool DisponibilitesSupprimeesParCalendrier(std::uint32_t classe, std::uint32_t calendrier) {
  TGardePosition garde(Unite());
  return ParcourirDe(
      GA_Classe, classe, TousLesGenres,
      [calendrier](void*) { return AuxSemainesPartielles(calendrier); }, nullptr, true,
      AnneeComplete);
}

namespace {

TServices ServicesParDefaut() {
  TServices s;
  // Only two services have a default. RecalculerRessourceCourante is not filled in here, which is
  // why AdapterDisponibilitesFinAnnee tests it before use.
  s.GroupeDeSallesRacine = &WinRelationSalles::GroupeDeSallesRacineDeLaSalle;
  s.RessourceAncienne = &WinOldSections::RessourceAncienne;
  return s;
}

}  // namespace

void Initialiser() {
  Crochets::Declarer("WinDisponibilite::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET_PAR_DEFAUT(TServices, GroupeDeSallesRacine),
                         ZEM_CROCHET_PROVISOIRE(TServices, RecalculerRessourceCourante),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, RessourceAncienne),
                     },
                     &ServicesParDefaut);
  Traduction::AjouterTextes(TextesDisponibilite);
  Unite().Reinitialiser();
  // Editing starts with hard unavailabilities.
  GenreDisponibiliteEnEdition = GD_IndisponibiliteDure;
  // This overwrites whatever services were installed before, so a module that provides its own
  // must do it after this call.
  Services = ServicesParDefaut();
}

// Frees the table's stocks only; the texts and services stay as they are.
void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinDisponibilite
