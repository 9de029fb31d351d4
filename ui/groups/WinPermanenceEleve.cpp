/*
 * Finds the places of one week where students have no assured lesson, joins them into slots, and
 * lists a slot's students class by class. TPermanenceEleve::Calculer fills a TDonneesSemaine with
 * the courses, then the students, and scans the places in order, marking students at each one. A
 * place number runs through the open days of the week: divided by PlacesParJour it gives the rank
 * of the open day, and the remainder gives the line in that day. What becomes of a course at a
 * place is asked of the EtatCoursAPlace hook, where states 3 and 4 count as not held.
 * TInfosElevesPermanence::Remplir then takes one computed slot and turns it into class lines
 * followed by student lines.
 */
#include "ui/groups/WinPermanenceEleve.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "store/WinOuverture.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace RE = WinRelationRessourceEleve;

const Traduction::TTexte TextesPermanenceEleve[] = {
    {"WinPermanenceEleveAucunConcerne", "Aucun élève concerné"},
    {"WinPermanenceEleve1Concerne", "1 élève concerné"},
    {"WinPermanenceEleveNConcerne", "%d élèves concernés"},
};

// The genres found in the relation records. A group never keys an occupation by itself: LireCours
// replaces it with its components.
constexpr std::uint8_t KGroupe = 1, KClasse = 2, KPartie = 3;

// An occurrence of a course at the places [Debut, Fin] of the week.
struct TOccurrence {
  // Both ends are inclusive and counted over the whole week: a course of 3 places starting at 12
  // gives 12 and 14.
  std::uint32_t Cours = 0;
  std::int32_t Debut = 0, Fin = 0;
};

// What the computation of a week reads once.
struct TDonneesSemaine {
  int semaine = 0;
  // Used as a divisor, so it must stay at least 1; PlacesParJour guarantees that.
  std::int32_t ppj = 1;
  int jours = 0;
  std::int32_t debutDP = 0, finDP = 0;
  // The occurrences of each class and part (by genre and number).
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TOccurrence>> occupations;
  // The students: number → index; per index, class, parts, regime.
  std::vector<std::uint32_t> indices;  // by student number (0: none)
  std::vector<std::uint32_t> eleves;   // by index
  std::vector<std::uint32_t> classes;  // the class of each student (0 none)
  // 1 when the student's regime is among the chosen ones; a student at 0 is never marked by the
  // scan.
  std::vector<std::uint8_t> regimeCoche;
  // These hold indices into eleves, not student numbers, so they can address classes, regimeCoche,
  // bornes and the marks directly.
  std::map<std::uint32_t, std::vector<std::uint32_t>> elevesDeClasse, elevesDePartie;  // indices
  std::map<std::uint32_t, std::vector<std::uint32_t>> partiesDeClasse;
  // Per student index and day: the first and last busy places (-1 none).
  std::vector<std::pair<std::int32_t, std::int32_t>> bornes;  // index * jours + day

  // Without the hook each course is in state 0, so it counts as held: no slot can then come from
  // an unreplaced or supervised course, only from places without a course.
  std::uint8_t Etat(std::uint32_t cours, std::int32_t place, std::uint8_t genre,
                    std::uint32_t ressource) const {
    return WinPermanenceEleve::Services.EtatCoursAPlace
               ? WinPermanenceEleve::Services.EtatCoursAPlace(cours, place, semaine, genre, ressource)
               : 0;
  }
  const std::vector<TOccurrence>* Occupation(std::uint8_t genre, std::uint32_t ressource) const {
    const auto i = occupations.find({genre, ressource});
    return i == occupations.end() ? nullptr : &i->second;
  }
  bool EnDemiPension(std::int32_t place) const {
    const std::int32_t ligne = place % ppj;
    return debutDP < finDP && ligne >= debutDP && ligne < finDP;
  }
};

// Builds the occupations in three passes: course places, group components, then the
// course-resource relations that join the two. The first two maps must be complete before the
// third pass looks into them.
void LireCours(TDonneesSemaine& d) {
  // The placed courses of the week: their places.
  std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> places;
  auto& uc = WinCours::Unite();
  {
    TGardePosition garde(uc);
    uc.Parcourir(0, [&] {
      const TCours& c = *uc.Tampon();
      // A zero duration is excluded because the end would fall before the start. Courses left out
      // here also drop their relations, which find no place below.
      if (WinCours::EstPlace(c.Etat) && c.DomaineCours.Contient(d.semaine) && c.Duree > 0) {
        const std::int32_t p = WinCours::PlaceCoursCourant();
        places[uc.NumeroCourant()] = {p, p + c.Duree - 1};
      }
      return false;
    });
  }
  // The groups' components.
  std::map<std::uint32_t, std::vector<std::pair<std::uint8_t, std::uint32_t>>> composantes;
  auto& ug = WinRelationGroupeComposante::Unite();
  {
    TGardePosition garde(ug);
    ug.Parcourir(0, [&] {
      const TRelationGroupeComposante& r = *ug.Tampon();
      composantes[r.Groupe].emplace_back(r.GenreComposante, r.Composante);
      return false;
    });
  }
  auto& ur = WinRelationCoursRessource::Unite();
  TGardePosition garde(ur);
  ur.Parcourir(0, [&] {
    const TRelationCoursRessource& r = *ur.Tampon();
    if (r.GenreRessource != KGroupe && r.GenreRessource != KClasse && r.GenreRessource != KPartie)
      return false;
    // The relation has its own weeks: a class can be attached to a course for only part of the
    // weeks in which the course takes place.
    if (!r.DomaineRelation.Contient(d.semaine)) return false;
    const auto p = places.find(r.Cours);
    if (p == places.end()) return false;
    const TOccurrence o{r.Cours, p->second.first, p->second.second};
    if (r.GenreRessource == KGroupe) {
      const auto c = composantes.find(r.Ressource);
      // The occurrence is filed under each component, so the state is later asked for the class or
      // part, not for the group. A class reached both directly and through a group gets the
      // occurrence twice, which is harmless since the readers only set marks and widen bounds.
      if (c != composantes.end())
        for (const auto& k : c->second) d.occupations[k].push_back(o);
    } else {
      d.occupations[{r.GenreRessource, r.Ressource}].push_back(o);
    }
    return false;
  });
}

// The regimes must be sorted, as they are searched by bisection. Students are read before their
// relations because the relations are translated through the indices built here.
void LireEleves(TDonneesSemaine& d, const std::vector<std::uint32_t>& regimes) {
  auto& ue = WinEleve::Unite();
  {
    TGardePosition garde(ue);
    ue.Parcourir(0, [&] {
      const std::uint32_t n = ue.NumeroCourant();
      // Student numbers may have gaps, so the table grows up to the number met and the gaps hold
      // 0.
      if (d.indices.size() <= n) d.indices.resize(n + 1, 0);
      d.indices[n] = static_cast<std::uint32_t>(d.eleves.size());
      d.eleves.push_back(n);
      d.classes.push_back(0);
      d.regimeCoche.push_back(
          std::binary_search(regimes.begin(), regimes.end(), ue.Tampon()->Regime) ? 1 : 0);
      return false;
    });
  }
  auto& ul = RE::Unite();
  {
    TGardePosition garde(ul);
    ul.Parcourir(0, [&] {
      const TRelationRessourceEleve& r = *ul.Tampon();
      if (r.NumeroEleve >= d.indices.size()) return false;
      const std::uint32_t i = d.indices[r.NumeroEleve];
      // Index 0 also belongs to the first student, so 0 alone does not prove that a number is
      // absent; comparing the number stored at that index does. If student 5 is the first read, a
      // relation naming missing student 3 finds index 0, sees 5 and is dropped.
      if (i >= d.eleves.size() || d.eleves[i] != r.NumeroEleve) return false;
      if (r.GenreRessource == KClasse) {
        d.classes[i] = r.NumeroRessource;
        d.elevesDeClasse[r.NumeroRessource].push_back(i);
      } else if (r.GenreRessource == KPartie) {
        d.elevesDePartie[r.NumeroRessource].push_back(i);
      }
      return false;
    });
  }
  auto& up = WinPartieDeClasse::Unite();
  TGardePosition garde(up);
  up.Parcourir(0, [&] {
    d.partiesDeClasse[up.Tampon()->Classe].push_back(up.NumeroCourant());
    return false;
  });
}

// The first and last busy place of each day of each student, over his class
// and parts (busy: a course held or replaced).
void CalculerBornes(TDonneesSemaine& d) {
  const std::size_t jours = static_cast<std::size_t>(std::max(d.jours, 1));
  d.bornes.assign(d.eleves.size() * jours, {-1, -1});
  const auto marquer = [&](std::uint8_t genre, std::uint32_t ressource,
                           const std::vector<std::uint32_t>& eleves) {
    const auto* occ = d.Occupation(genre, ressource);
    if (!occ) return;
    for (const TOccurrence& o : *occ) {
      for (std::int32_t p = o.Debut; p <= o.Fin; ++p) {
        const std::uint8_t e = d.Etat(o.Cours, p, genre, ressource);
        // A course that is not held does not widen the day. A student whose courses of a day are
        // all in these states keeps -1 and gets no slot that day unless PlageDebutFin is set.
        if (e == 3 || e == 4) continue;
        const auto jour = static_cast<std::size_t>(p / d.ppj);
        if (jour >= jours) continue;
        for (const std::uint32_t i : eleves) {
          auto& b = d.bornes[i * jours + jour];
          if (b.first < 0 || p < b.first) b.first = p;
          if (p > b.second) b.second = p;
        }
      }
    }
  };
  for (const auto& [classe, eleves] : d.elevesDeClasse) marquer(KClasse, classe, eleves);
  for (const auto& [partie, eleves] : d.elevesDePartie) marquer(KPartie, partie, eleves);
}

}  // namespace

// ---- TPlagePermanence

std::uint32_t TPlagePermanence::NombreClasses() const {
  // Students for whom the lookup gives 0 count together as one more class.
  std::vector<std::uint32_t> classes;
  for (const std::uint32_t e : Eleves) classes.push_back(RE::ClasseDeLEleve(e));
  std::sort(classes.begin(), classes.end());
  classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
  return static_cast<std::uint32_t>(classes.size());
}

std::string TPlagePermanence::Texte() const {
  const std::int32_t ppj = WinPermanenceEleve::PlacesParJour();
  std::string jour;
  WinJoursOuvres::NomDuJourOuvre(Debut / ppj, jour);
  // The test for an empty name is needed: substr(1) on an empty string throws.
  if (!jour.empty()) jour = MajusculesAnsi(jour.substr(0, 1)) + jour.substr(1);
  const WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  // Start times come from Horaires1 and end times from Horaires2, since a slot ends at the end of
  // its last place. A line beyond the table gives an empty text.
  const auto heure = [](const std::vector<THorairePlace>& t, std::int32_t ligne) {
    const auto i = static_cast<std::size_t>(std::max(ligne, 0));
    return i < t.size() ? Horaires::CorrigerSeparateurHeure(t[i].Heure.str()) : std::string();
  };
  return Format("%s %s - %s", jour, heure(d.Horaires1, Debut % ppj), heure(d.Horaires2, Fin() % ppj));
}

// ---- TPermanenceEleve

void TPermanenceEleve::Calculer() {
  // Cleared before the checks, so an invalid week or an absence of motives leaves no slots from an
  // earlier computation.
  plages_.clear();
  const auto& infos = WinPreference::InfosBaseCourante();
  if (Motifs == 0 || Semaine < 1 || Semaine > 52 || !WinDomaine::SemainesDeLAnnee.Contient(Semaine))
    return;
  TDonneesSemaine d;
  d.semaine = Semaine;
  d.ppj = WinPermanenceEleve::PlacesParJour();
  d.jours = WinPermanenceEleve::NombreJours();
  WinPermanenceEleve::PlacesDemiPension(d.debutDP, d.finDP);
  (void)infos;
  LireCours(d);
  // Sorted in a copy for the bisection in LireEleves; the caller's list keeps its order.
  std::vector<std::uint32_t> regimes = Regimes;
  std::sort(regimes.begin(), regimes.end());
  LireEleves(d, regimes);
  const bool debutFin = (Plages & PlageDebutFin) != 0;
  if (!debutFin) CalculerBornes(d);
  // Must be the same floor of 1 as in CalculerBornes, as it is the row width used to address
  // bornes.
  const std::size_t jours = static_cast<std::size_t>(std::max(d.jours, 1));

  // The classes with a timetable in the week, in record order.
  std::vector<std::uint32_t> classes;
  const std::uint32_t defaut = WinClasse::NumeroClasseParDefaut();
  {
    auto& uc = WinClasse::Unite();
    TGardePosition garde(uc);
    uc.Parcourir(0, [&] {
      const std::uint32_t c = uc.NumeroCourant();
      if (c != defaut && d.Occupation(KClasse, c)) classes.push_back(c);
      return false;
    });
  }
  // Parts are taken from all the classes read, including those without a timetable of their own,
  // so a part's unassured course still counts.
  std::vector<std::uint32_t> parties;
  for (const auto& [classe, ps] : d.partiesDeClasse)
    for (const std::uint32_t p : ps) parties.push_back(p);
  std::sort(parties.begin(), parties.end());

  // Returns the courses whatever their state, so a place with a cancelled course is not a place
  // without a course.
  const auto cours = [&](std::uint8_t genre, std::uint32_t ressource, std::int32_t place) {
    std::vector<std::uint32_t> v;
    if (const auto* occ = d.Occupation(genre, ressource))
      for (const TOccurrence& o : *occ)
        if (place >= o.Debut && place <= o.Fin) v.push_back(o.Cours);
    return v;
  };
  // One flag per student index, so a student reached through his class and several parts enters a
  // slot once, and slots list students in index order.
  std::vector<std::uint8_t> marque(d.eleves.size(), 0);
  const auto ajouter = [&](const std::vector<std::uint32_t>* eleves, std::int32_t place) {
    if (!eleves) return;
    const auto jour = static_cast<std::size_t>(place / d.ppj);
    for (const std::uint32_t i : *eleves) {
      if (!d.regimeCoche[i]) continue;
      if (!debutFin) {
        // Keeps only the gaps between the first and last held course of the day. This filter is
        // skipped when PlageDebutFin asks for the start and end of the day too.
        const auto& b = d.bornes[i * jours + jour];
        if (b.first < 0 || place < b.first || place > b.second) continue;
      }
      marque[i] = 1;
    }
  };
  const auto liste = [](const std::map<std::uint32_t, std::vector<std::uint32_t>>& m,
                        std::uint32_t n) -> const std::vector<std::uint32_t>* {
    const auto i = m.find(n);
    return i == m.end() ? nullptr : &i->second;
  };
  // One matching course is enough: state 4 answers to MotifNonRemplace and state 3 to
  // MotifPermanence.
  const auto nonAssure = [&](std::uint8_t genre, std::uint32_t ressource, std::int32_t place) {
    for (const std::uint32_t c : cours(genre, ressource, place)) {
      const std::uint8_t e = d.Etat(c, place, genre, ressource);
      if ((e == 4 && (Motifs & MotifNonRemplace)) || (e == 3 && (Motifs & MotifPermanence)))
        return true;
    }
    return false;
  };

  const std::int32_t places = d.ppj * d.jours;
  for (std::int32_t place = 0; place < places; ++place) {
    // Skipped places, here and for lunch below, also break a run: slots on either side of them are
    // not joined, even with the same students.
    if (WinJourFerie::EstJourFerie(WinPermanenceEleve::DateDeLaPlace(Semaine, place))) continue;
    const bool dejeuner = d.EnDemiPension(place) && !(Plages & PlageDemiPension);
    if (dejeuner) continue;
    std::fill(marque.begin(), marque.end(), 0);
    TypeDomaineHebdomadaire w{};
    w.Inclure(Semaine);
    for (const std::uint32_t classe : classes) {
      // A class is free here only if it has no course at all; a place marked unavailable for it
      // counts only with PlageIndispo.
      if ((Motifs & MotifSansCours) && cours(KClasse, classe, place).empty() &&
          ((Plages & PlageIndispo) ||
           !WinDisponibilite::EstPlaceIndisponibleRessource(KClasse, classe, w,
                                                            static_cast<std::uint32_t>(place), false))) {
        ajouter(liste(d.elevesDeClasse, classe), place);
        // The class may be free while one of its parts has a course, so that part's students are
        // unmarked. This must come before the test on parts further down, which marks them again
        // if that course is itself unassured.
        if (const auto* ps = liste(d.partiesDeClasse, classe))
          for (const std::uint32_t p : *ps)
            if (!cours(KPartie, p, place).empty())
              if (const auto* e = liste(d.elevesDePartie, p))
                for (const std::uint32_t i : *e) marque[i] = 0;
      }
      if ((Motifs & (MotifNonRemplace | MotifPermanence)) && nonAssure(KClasse, classe, place))
        ajouter(liste(d.elevesDeClasse, classe), place);
    }
    if (Motifs & (MotifNonRemplace | MotifPermanence))
      for (const std::uint32_t partie : parties)
        if (nonAssure(KPartie, partie, place)) ajouter(liste(d.elevesDePartie, partie), place);
    TPlagePermanence plage;
    plage.Debut = place;
    for (std::size_t i = 0; i < marque.size(); ++i)
      if (marque[i]) plage.Eleves.push_back(d.eleves[i]);
    if (plage.Eleves.empty()) continue;
    // A run of places of one day with the same students is one slot.
    if (!plages_.empty()) {
      TPlagePermanence& avant = plages_.back();
      // The day is compared as well because consecutive numbers can cross midnight: with 10 places
      // a day, 9 and 10 are on different days. Identical students at 12, 13 and 14 give one slot
      // starting at 12 with Nombre 3.
      if (avant.Fin() == place - 1 && avant.Debut / d.ppj == place / d.ppj &&
          avant.Eleves == plage.Eleves) {
        ++avant.Nombre;
        continue;
      }
    }
    plages_.push_back(std::move(plage));
  }
}

// The pointer aims into the stored slots, so it is valid only until the next Calculer; null means
// that no slot covers the place.
const TPlagePermanence* TPermanenceEleve::PlagePermanence(std::int32_t place) const {
  for (const TPlagePermanence& p : plages_)
    if (p.Couvre(place)) return &p;
  return nullptr;
}

// ---- TInfosElevesPermanence

void TInfosElevesPermanence::Remplir(const TPlagePermanence* plage,
                                     const std::vector<std::uint32_t>& regimesSortie) {
  lignes_.clear();
  eleves_ = 0;
  if (!plage) return;
  std::vector<std::uint32_t> sorties = regimesSortie;
  std::sort(sorties.begin(), sorties.end());
  // By class name, then by student name (the students' index order).
  struct TCle {
    std::uint32_t rangClasse, rangEleve, classe, eleve;
  };
  std::vector<TCle> cles;
  void* hc = WinClasse::Unite().Handle();
  void* he = WinEleve::Unite().Handle();
  for (const std::uint32_t e : plage->Eleves) {
    const std::uint32_t c = RE::ClasseDeLEleve(e);
    // A student without a class gets rank 0, the lowest possible, instead of a lookup on a missing
    // record.
    cles.push_back({c ? Xi::RangDe(hc, c, WinClasse::IndexNom) : 0,
                    Xi::RangDe(he, e, WinEleve::IndexNomPrenomDate), c, e});
  }
  std::sort(cles.begin(), cles.end(), [](const TCle& a, const TCle& b) {
    return std::tie(a.rangClasse, a.rangEleve) < std::tie(b.rangClasse, b.rangEleve);
  });
  // Kept as an index, not a reference, because adding student lines can reallocate lignes_.
  std::size_t entete = 0;
  for (std::size_t k = 0; k < cles.size(); ++k) {
    if (k == 0 || cles[k].classe != cles[k - 1].classe) {
      entete = lignes_.size();
      // The class line is added before the exit regime filter, so a class whose students are all
      // filtered out still appears, with a count of 0. A student number of 0 is what distinguishes
      // a class line.
      lignes_.push_back({cles[k].classe, 0, 0});
    }
    const std::uint32_t sortie = WinEleve::Unite().Valeur(cles[k].eleve, &TEleve::RegimeSortie);
    // The regimes listed are the ones kept: an empty list leaves class lines only.
    if (!std::binary_search(sorties.begin(), sorties.end(), sortie)) continue;
    lignes_.push_back({cles[k].classe, cles[k].eleve, 0});
    ++lignes_[entete].Nombre;
    ++eleves_;
  }
}

std::string TInfosElevesPermanence::NomClasse(std::size_t i) const {
  return i < lignes_.size() ? WinClasse::Unite().Valeur(lignes_[i].Classe, &TClasse::Nom)
                            : std::string();
}

std::string TInfosElevesPermanence::NomEleve(std::size_t i) const {
  return i < lignes_.size() && lignes_[i].Eleve ? WinEleve::NomPrenomEleve(lignes_[i].Eleve)
                                                : std::string();
}

// The count is kept on class lines; student lines hold 0.
std::string TInfosElevesPermanence::TexteNombre(std::size_t i) const {
  if (i >= lignes_.size()) return {};
  const std::uint32_t n = lignes_[i].Nombre;
  if (n == 0) return Traduire("WinPermanenceEleveAucunConcerne");
  if (n == 1) return Traduire("WinPermanenceEleve1Concerne");
  return Format(Traduire("WinPermanenceEleveNConcerne"), static_cast<std::int32_t>(n));
}

std::string TInfosElevesPermanence::Regime(std::size_t i) const {
  return i < lignes_.size() && lignes_[i].Eleve ? WinEleve::RegimeEleve(lignes_[i].Eleve)
                                                : std::string();
}

std::string TInfosElevesPermanence::RegimeSortie(std::size_t i) const {
  if (i >= lignes_.size() || !lignes_[i].Eleve) return {};
  return WinRegimeSortie::CodeRegimeSortie(
      WinEleve::Unite().Valeur(lignes_[i].Eleve, &TEleve::RegimeSortie));
}

namespace WinPermanenceEleve {

std::int32_t PlacesParJour() {
  return std::max(WinPreference::InfosBaseCourante().PlacesParJour, 1);
}

int NombreJours() {
  // Counts the nonzero entries, so closed days take up no place numbers.
  int n = 0;
  for (const std::uint8_t j : WinPreference::InfosBaseCourante().JoursOuvres) n += j ? 1 : 0;
  return n;
}

double DateDeLaPlace(int semaine, std::int32_t place) {
  const auto& infos = WinPreference::InfosBaseCourante();
  // The rank among open days is turned into a day offset, so closed days are stepped over. In week
  // 3, an offset of 2 gives the start date plus 14 plus 2 days.
  const int indice = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, place / PlacesParJour());
  return static_cast<double>(static_cast<std::int64_t>(infos.DateDebutAnnee)) +
         7.0 * (semaine - 1) + indice;
}

// Bounds both ends to the day and never returns an end before the start. With 10 places a day, 6
// and 4 become 6 and 6, which EnDemiPension reads as no break.
void PlacesDemiPension(std::int32_t& debut, std::int32_t& fin) {
  const auto& dp = WinPreference::InfosBaseCourante().DemiPension;
  debut = std::clamp(dp.DebutDemiPension, 0, PlacesParJour());
  fin = std::clamp(dp.FinDemiPension, 0, PlacesParJour());
  if (fin < debut) fin = debut;
}

// The texts must be registered before TexteNombre looks them up.
void Initialiser() {
  Traduction::AjouterTextes(TextesPermanenceEleve);
  Crochets::Declarer("WinPermanenceEleve::Services", "zem_ui_groups", Services,
                     {ZEM_CROCHET(TServices, EtatCoursAPlace, "FicAffPermanenceEleve")});
}

// Emptying the hooks brings back the default state 0 for each course.
void Finaliser() { Services = {}; }

}  // namespace WinPermanenceEleve
}  // namespace zem
