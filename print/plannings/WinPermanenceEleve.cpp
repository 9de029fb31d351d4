/*
 * Works out which students are in study hall during one week, then lists the students of one slot
 * by class. Calculer fills the occupation cache for the week, reads the students into tables by
 * index, and walks the week place by place, marking the students free for the ticked reasons and
 * merging consecutive places that hold the same students. The classes and the parts share one mark
 * array, cleared at each place, so the order of their two passes matters. The slots stay in
 * plages_ until the next Calculer; Remplir turns one of them into header and student rows, which
 * the text accessors read by row index.
 */
#include "print/plannings/WinPermanenceEleve.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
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

// TexteNombre fills the third text through Format with one integer, so its translations must keep
// exactly one %d.
const Traduction::TTexte TextesPermanenceEleve[] = {
    {"WinPermanenceEleveAucunConcerne", "Aucun élève concerné"},
    {"WinPermanenceEleve1Concerne", "1 élève concerné"},
    {"WinPermanenceEleveNConcerne", "%d élèves concernés"},
};

namespace W = WinPermanenceClasse;
// The same values serve as GenreRessource in the student links and as the genre under which
// occupations are computed and looked up.
constexpr std::uint8_t GenreEleveClasse = 2, GenreElevePartie = 3;

// What the computation of a week reads once of the students: number →
// index; per index, whether his regime is ticked and the classes and parts
// he belongs to; the students of each class and part.
struct TElevesSemaine {
  // A number without a student holds 0, which is also the first student's index, so a lookup must
  // be confirmed against eleves before it is used.
  std::vector<std::uint32_t> indices;  // by student number
  std::vector<std::uint32_t> eleves;   // by index
  std::vector<std::uint8_t> regimeCoche;
  std::vector<std::vector<std::pair<std::uint8_t, std::uint32_t>>> ressources;
  std::map<std::uint32_t, std::vector<std::uint32_t>> elevesDeClasse, elevesDePartie;

  // Null when no student is linked to the resource; callers treat that as an empty list.
  const std::vector<std::uint32_t>* De(std::uint8_t genre, std::uint32_t ressource) const {
    const auto& m = genre == GenreEleveClasse ? elevesDeClasse : elevesDePartie;
    const auto i = m.find(ressource);
    return i == m.end() ? nullptr : &i->second;
  }
};

// The regimes must come sorted, since each student's regime is found by binary search. Students
// are read before links because the links are stored by student index.
void LireEleves(TElevesSemaine& d, const std::vector<std::uint32_t>& regimes) {
  auto& ue = WinEleve::Unite();
  {
    TGardePosition garde(ue);
    ue.Parcourir(0, [&] {
      const std::uint32_t n = ue.NumeroCourant();
      // Students 3 and 7 read in that order leave 8 entries, with indices[3] = 0 and indices[7] =
      // 1.
      if (d.indices.size() <= n) d.indices.resize(n + 1, 0);
      d.indices[n] = static_cast<std::uint32_t>(d.eleves.size());
      d.eleves.push_back(n);
      d.regimeCoche.push_back(
          std::binary_search(regimes.begin(), regimes.end(), ue.Tampon()->Regime) ? 1 : 0);
      return false;
    });
  }
  d.ressources.resize(d.eleves.size());
  auto& ul = RE::Unite();
  TGardePosition garde(ul);
  ul.Parcourir(0, [&] {
    const TRelationRessourceEleve& r = *ul.Tampon();
    if (r.NumeroEleve >= d.indices.size()) return false;
    const std::uint32_t i = d.indices[r.NumeroEleve];
    // With only students 3 and 7 read, a link to student 5 finds index 0, but eleves[0] is 3, so
    // the link is skipped.
    if (i >= d.eleves.size() || d.eleves[i] != r.NumeroEleve) return false;
    if (r.GenreRessource == GenreEleveClasse)
      d.elevesDeClasse[r.NumeroRessource].push_back(i);
    else if (r.GenreRessource == GenreElevePartie)
      d.elevesDePartie[r.NumeroRessource].push_back(i);
    else
      return false;
    d.ressources[i].emplace_back(r.GenreRessource, r.NumeroRessource);
    return false;
  });
}

// The records of a genre in record order, its default record left out.
std::vector<std::uint32_t> Ressources(TUniteTable& u, std::uint32_t defaut) {
  std::vector<std::uint32_t> v;
  TGardePosition garde(u);
  u.Parcourir(0, [&] {
    if (u.NumeroCourant() != defaut) v.push_back(u.NumeroCourant());
    return false;
  });
  // Ascending by number whatever order the walk gave, so the passes of Calculer run in a fixed
  // order.
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

// ---- TPlagePermanence

std::uint32_t TPlagePermanence::NombreClasses() const {
  std::vector<std::uint32_t> classes;
  for (const std::uint32_t e : Eleves) classes.push_back(RE::ClasseDeLEleve(e));
  // The sort is needed because unique only drops equal neighbours.
  std::sort(classes.begin(), classes.end());
  classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
  return static_cast<std::uint32_t>(classes.size());
}

// Debut counts places from the start of the week. With 10 places a day, Debut 23 and Nombre 2 give
// day rank 2 and places 3 and 4: the text takes the start time of place 3 and the end time of
// place 4.
std::string TPlagePermanence::Texte() const {
  const std::int32_t ppj = W::PlacesParJour();
  std::string jour;
  WinJoursOuvres::NomDuJourOuvre(Debut / ppj, jour);
  if (!jour.empty()) jour = MajusculesAnsi(jour.substr(0, 1)) + jour.substr(1);
  const WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const auto heure = [](const std::vector<THorairePlace>& t, std::int32_t ligne) {
    const auto i = static_cast<std::size_t>(std::max(ligne, 0));
    // A place with no entry in the table gives an empty text instead of a read past its end.
    return i < t.size() ? Horaires::CorrigerSeparateurHeure(t[i].Heure.str()) : std::string();
  };
  return Format("%s %s - %s", jour, heure(d.Horaires1, Debut % ppj), heure(d.Horaires2, Fin() % ppj));
}

// ---- TPermanenceEleve

void TPermanenceEleve::Calculer() {
  // Cleared before the early return, so a call with no reason ticked, or for a week that is
  // neither A nor B, leaves no slot of an earlier computation.
  plages_.clear();
  if (Motifs == 0 || !W::EstSemaineAB(Semaine)) return;
  TypeDomaineHebdomadaire w{};
  w.Inclure(Semaine);
  Occupations.Vider();
  // The cache is limited to this week before the two genres are computed; the cells read below
  // come from it.
  Occupations.DefinirSemaines(w);
  Occupations.CalculerGenre(GenreEleveClasse, false);
  Occupations.CalculerGenre(GenreElevePartie, false);
  // A sorted copy for LireEleves, so the caller's Regimes keeps its own order.
  std::vector<std::uint32_t> regimes = Regimes;
  std::sort(regimes.begin(), regimes.end());
  TElevesSemaine d;
  LireEleves(d, regimes);
  const std::vector<std::uint32_t> classes =
      Ressources(WinClasse::Unite(), WinClasse::NumeroClasseParDefaut());
  const std::vector<std::uint32_t> parties =
      Ressources(WinPartieDeClasse::Unite(), WinPartieDeClasse::NumeroPartieDeClasseParDefaut());
  std::map<std::uint32_t, std::vector<std::uint32_t>> partiesDeClasse;
  for (const std::uint32_t p : parties)
    partiesDeClasse[WinPartieDeClasse::Unite().Valeur(p, &TPartieDeClasse::Classe)].push_back(p);

  const std::int32_t ppj = W::PlacesParJour();
  const int jours = W::NombreJours();
  // At least 1, so the index i * njours + r stays a distinct block per student even when no day is
  // worked. The loops over places still use jours.
  const auto njours = static_cast<std::size_t>(std::max(jours, 1));
  const auto cellule = [&](std::uint8_t genre, std::uint32_t ressource, std::int32_t place,
                           const TOccupation*& o) {
    // A null o means the resource has no occupation at all; the 0 returned cannot tell that from
    // an empty place, so examiner tests o as well.
    o = Occupations.Occupation(genre, ressource);
    return o ? W::CelluleSemaine(*o, Semaine, place) : 0u;
  };
  // Each student's day: from the first to the last place where one of his
  // classes or parts has a course held (a single place of a day holds every
  // student: the day's first place is its last).
  const bool debutFin = (Plages & PlageDebutFin) != 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> bornes;
  if (!debutFin) {
    std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::pair<std::int32_t, std::int32_t>>>
        jourDe;
    const auto calculerJours = [&](std::uint8_t genre, std::uint32_t ressource) {
      auto& v = jourDe[{genre, ressource}];
      // The pair {ppj, 0} stands for a day without a held course: merged by min and max into a
      // student's bounds, it changes nothing.
      v.assign(njours, {ppj, 0});
      const TOccupation* o = nullptr;
      for (std::size_t r = 0; r < static_cast<std::size_t>(jours); ++r)
        for (std::int32_t i = 0; i < ppj; ++i) {
          const std::int32_t place = static_cast<std::int32_t>(r) * ppj + i;
          const std::uint32_t c = Cellule::Valeur(cellule(genre, ressource, place, o));
          if (c == 0 || !W::EstEtatTenu(W::EtatCoursAPlace(c, place, Semaine, genre, ressource)))
            continue;
          v[r].first = std::min(v[r].first, i);
          // Places are walked upwards, so the last held one overwrites the earlier ones.
          v[r].second = i;
        }
    };
    for (const std::uint32_t c : classes) calculerJours(GenreEleveClasse, c);
    for (const std::uint32_t p : parties) calculerJours(GenreElevePartie, p);
    // With 8 places a day, a student starts at {7, 0}, which accepts no place. A class course held
    // at place 2 and a part course held at place 5 make it {2, 5}; a single course at place 7
    // makes it {7, 7}.
    bornes.assign(d.eleves.size() * njours, {ppj - 1, 0});
    for (std::size_t i = 0; i < d.eleves.size(); ++i)
      for (const auto& ressource : d.ressources[i]) {
        const auto j = jourDe.find(ressource);
        if (j == jourDe.end()) continue;  // the default record: no day
        for (std::size_t r = 0; r < njours; ++r) {
          auto& b = bornes[i * njours + r];
          b.first = std::min(b.first, j->second[r].first);
          b.second = std::max(b.second, j->second[r].second);
        }
      }
  }

  // One flag per student index, 1 when he is free at the place examined, so a student reached
  // through both his class and a part is listed once.
  std::vector<std::uint8_t> marque(d.eleves.size(), 0);
  const auto ajouter = [&](std::uint8_t genre, std::uint32_t ressource, std::int32_t place) {
    const std::vector<std::uint32_t>* eleves = d.De(genre, ressource);
    if (!eleves) return;
    // The bounds are kept per day, so the place is split: with 8 places a day, place 19 is day 2,
    // position 3.
    const auto r = static_cast<std::size_t>(place / ppj);
    const std::int32_t i = place % ppj;
    for (const std::uint32_t e : *eleves) {
      if (!d.regimeCoche[e]) continue;
      if (!debutFin) {
        const auto& b = bornes[e * njours + r];
        if (i < b.first || i > b.second) continue;
      }
      marque[e] = 1;
    }
  };
  const auto examiner = [&](std::uint8_t genre, std::uint32_t ressource, std::int32_t place) {
    const TOccupation* o = nullptr;
    const std::uint32_t c = cellule(genre, ressource, place, o);
    if (!o || !W::EstPlaceComptee(place, Plages)) return;
    const std::uint32_t cours = Cellule::Valeur(c);
    // Only an empty class cell gives this reason. An empty part cell proves nothing, since its
    // students may be in a course of the whole class. A cell with Bit30 set counts only when the
    // unavailabilities are ticked.
    if ((Motifs & MotifSansCours) && genre == GenreEleveClasse && cours == 0 &&
        (!(c & Cellule::Bit30) || (Plages & PlageIndispo))) {
      ajouter(genre, ressource, place);
      // The students of a part of the class that has a course there are not free.
      if (const auto p = partiesDeClasse.find(ressource); p != partiesDeClasse.end())
        for (const std::uint32_t partie : p->second) {
          const TOccupation* op = nullptr;
          if (Cellule::Valeur(cellule(GenreElevePartie, partie, place, op)) == 0) continue;
          if (const auto* eleves = d.De(GenreElevePartie, partie))
            for (const std::uint32_t e : *eleves) marque[e] = 0;
        }
    }
    if ((Motifs & (MotifNonRemplace | MotifPermanence)) && cours != 0) {
      const std::uint8_t etat = W::EtatCoursAPlace(cours, place, Semaine, genre, ressource);
      if (((Motifs & MotifNonRemplace) && etat == 4) || ((Motifs & MotifPermanence) && etat == 3))
        ajouter(genre, ressource, place);
    }
  };

  const std::int32_t places = ppj * jours;
  for (std::int32_t place = 0; place < places; ++place) {
    // A holiday place adds no slot and also ends the current run, because the next place no longer
    // follows its last one.
    if (W::EstPlaceFeriee(Semaine, place)) continue;
    std::fill(marque.begin(), marque.end(), 0);
    // Classes must come first. A class of 30 without course is marked whole, its part of 15 that
    // has a course is unmarked, and the part's own examination can then mark those 15 again if
    // their course is not replaced. In the other order, the class pass would erase them.
    for (const std::uint32_t c : classes) examiner(GenreEleveClasse, c, place);
    for (const std::uint32_t p : parties) examiner(GenreElevePartie, p, place);
    TPlagePermanence plage;
    plage.Debut = place;
    for (std::size_t i = 0; i < marque.size(); ++i)
      if (marque[i]) plage.Eleves.push_back(d.eleves[i]);
    if (plage.Eleves.empty()) continue;
    // The merge below compares the lists element by element, so equal sets of students must be in
    // the same order.
    std::sort(plage.Eleves.begin(), plage.Eleves.end());
    // A run of places of one day with the same students is one slot.
    if (!plages_.empty()) {
      TPlagePermanence& avant = plages_.back();
      // With 8 places a day, a slot ending at place 7 is not extended by place 8, even for the
      // same students, since place 8 opens the next day.
      if (avant.Fin() == place - 1 && avant.Debut / ppj == place / ppj &&
          avant.Eleves == plage.Eleves) {
        ++avant.Nombre;
        continue;
      }
    }
    plages_.push_back(std::move(plage));
  }
}

const TPlagePermanence* TPermanenceEleve::PlagePermanence(std::int32_t place) const {
  // The pointer returned goes into plages_ and holds only until the next Calculer.
  for (const TPlagePermanence& p : plages_)
    if (p.Couvre(place)) return &p;
  return nullptr;
}

// ---- TInfosElevesPermanence

void TInfosElevesPermanence::Remplir(const TPlagePermanence* plage,
                                     const std::vector<std::uint32_t>& regimesSortie) {
  // Emptied before the null test, so a null slot gives an empty list and a count of 0.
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
    // Class 0 is not looked up in the name index and takes rank 0.
    cles.push_back({c ? Xi::RangDe(hc, c, WinClasse::IndexNom) : 0,
                    Xi::RangDe(he, e, WinEleve::IndexNomPrenomDate), c, e});
  }
  std::sort(cles.begin(), cles.end(), [](const TCle& a, const TCle& b) {
    return std::tie(a.rangClasse, a.rangEleve) < std::tie(b.rangClasse, b.rangEleve);
  });
  // An index rather than a reference to the header row, since push_back may move the rows while
  // the header's count is still growing.
  std::size_t entete = 0;
  for (std::size_t k = 0; k < cles.size(); ++k) {
    if (k == 0 || cles[k].classe != cles[k - 1].classe) {
      entete = lignes_.size();
      lignes_.push_back({cles[k].classe, 0, 0});
    }
    const std::uint32_t sortie = WinEleve::Unite().Valeur(cles[k].eleve, &TEleve::RegimeSortie);
    // The header is already pushed here, so a class whose students all have unticked exit regimes
    // still shows, with a count of 0.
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
  // Header rows have Eleve 0 and give an empty text, as does an index out of range.
  return i < lignes_.size() && lignes_[i].Eleve ? WinEleve::NomPrenomEleve(lignes_[i].Eleve)
                                                : std::string();
}

std::string TInfosElevesPermanence::TexteNombre(std::size_t i) const {
  if (i >= lignes_.size()) return {};
  // Meant for header rows: a student row holds Nombre 0 too and would get the text for none.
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

// Has to run before TexteNombre, which finds its texts by these keys.
void Initialiser() {
  Traduction::AjouterTextes(TextesPermanenceEleve);
}

void Finaliser() {}

}  // namespace WinPermanenceEleve
}  // namespace zem
