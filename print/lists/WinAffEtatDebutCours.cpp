/*
 * Works out where and when teachers start on a given date and gives the texts of the resulting
 * table. CalculerEtatDebutCours turns the date into a week and a range of grid places, adds a line
 * per teacher who has a start that day, counts them under hour and site headings, then computes
 * sort keys and an order. The lines stay where they were added; Ordre holds their indices in
 * display order and Courante the index of the current one. Readers first choose a line with
 * AllerALaLigne, then ask TexteColonne for its cells. PurgerEtatDebutCours later drops lines whose
 * teacher or course has gone.
 */
#include "print/lists/WinAffEtatDebutCours.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAbsen.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinOuverture.h"
#include "ui/courses/WinPreci.h"

namespace zem {

namespace {

namespace W = WinAbsen;
namespace A = WinAbsence;
namespace P = WinProfesseur;
namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;
namespace EDC = WinAffEtatDebutCours;

// Text names with their French wording. The names must match those given to Traduire below and
// those in the second member of Colonnes.
const Traduction::TTexte TextesEtatDebutCours[] = {
    {"WinAffEtatDebutCoursHeure", "Heure"},
    {"WinAffEtatDebutCoursSite", "Site"},
    {"WinAffEtatDebutCoursSalles", "Salles"},
    {"WinAffEtatDebutCoursProfesseur", "professeur"},
    {"WinAffEtatDebutCoursProfesseurs", "professeurs"},
    {"WinAffEtatDebutCoursSansSite", "Sans site"},
    {"WinAffEtatDebutCoursJoursFerie", "Ce jour est férié."},
    {"WinAffEtatDebutCoursJourNonOuvré", "Ce jour n'est pas un jour ouvré."},
};

// The largest value stands for no start, so a plain "less than" lets any real place win over it.
constexpr std::uint32_t Aucune = std::numeric_limits<std::uint32_t>::max();
// Being the largest index, it also fails the bounds test of LigneCourante, which then gives null.
constexpr std::size_t PasDeLigne = static_cast<std::size_t>(-1);

// At least 1, because TexteHeure divides by it and the day's ranges are built from it.
std::int32_t PlacesDuJour() { return std::max<std::int32_t>(W::PlacesParJour(), 1); }

// Rank from 1 in name order. No site and an unknown site both give 0, which sorts ahead of the
// named ones.
std::uint32_t RangSite(std::uint32_t site) {
  if (site == 0) return 0;
  const std::vector<std::uint32_t> ordre = WinSite::Unite().NumerosDansLOrdre(WinSite::IndexNom);
  const auto i = std::find(ordre.begin(), ordre.end(), site);
  return i == ordre.end() ? 0 : static_cast<std::uint32_t>(i - ordre.begin() + 1);
}

// What a teacher visited gives: the place (grid), the course, its site and
// the teacher whose rooms are those of the start.
struct TDebut {
  std::uint32_t Place = Aucune;
  std::uint32_t Cours = 0, Site = 0, ProfesseurSalles = 0;
};

// The day asked for, in both numberings: absences are compared by calendar place, courses by grid
// place within Semaine. Semaines holds that same week alone, for the calls that take a set of
// weeks.
struct TJour {
  std::int32_t PremiereAnnuelle = 0;  // calendar place of the day's first slot
  std::int32_t PremiereGrille = 0;    // grid place of the day's first slot
  int Semaine = 0;
  TypeDomaineHebdomadaire Semaines{};
};

// A placed teaching course of a teacher in the day's week.
struct TCandidat {
  std::uint32_t Cours, Site;
  std::int32_t Place, Duree;
  bool CoEnseignement;
};

// The teacher's courses that are not parents, placed and given in the
// week, in visiting order; collected before anything is checked, since the
// presence checks move the courses' position.
std::vector<TCandidat> CoursDeLaSemaine(std::uint32_t prof, const TJour& j) {
  std::vector<TCandidat> candidats;
  // The walk needs the teacher as current record, while AjouterProfesseur is itself called during
  // a walk of the teachers, hence the guard on the position.
  TGardePosition garde(P::Unite());
  if (!P::Unite().AllerA(prof)) return candidats;
  RCR::ParcourirCoursDeRessourceCourante(
      RCR::Professeur, C::Enseignement,
      [&](void*) {
        const TCours& c = *C::Unite().Tampon();
        if (c.Parente == C::CoursPereDeFils || !C::EstPlace(c.Etat) ||
            !c.DomaineCours.Contient(j.Semaine))
          return false;
        const std::uint32_t n = C::Unite().NumeroCourant();
        // The walk may meet the same course more than once; it is kept once, at its first visit.
        if (std::any_of(candidats.begin(), candidats.end(),
                        [n](const TCandidat& k) { return k.Cours == n; }))
          return false;
        candidats.push_back(
            {n, c.Site, C::PlaceCoursCourant(), c.Duree, C::EstCoEnseignementCoursCourant()});
        return false;
      },
      nullptr, false, false, false, j.Semaines);
  return candidats;
}

// The first place of the teacher's own courses of the day at which he
// teaches: present, and for a co-taught course the course held.
TDebut PremierCoursPropre(std::uint32_t prof, const TJour& j) {
  // Stays at Aucune when no course of the day qualifies, which the caller tests.
  TDebut d;
  const std::int32_t fin = j.PremiereGrille + PlacesDuJour();
  for (const TCandidat& k : CoursDeLaSemaine(prof, j)) {
    // Looks for the first slot of the course that he really teaches. With a day of grid places 20
    // to 29 and a course at 22 lasting 3, an absence at 22 alone moves the start to 23.
    for (std::int32_t i = 0; i < k.Duree; ++i) {
      const std::int32_t g = k.Place + i;
      const std::int32_t annuelle = W::PlaceAbsenceDePlaceGrille(g, j.Semaine);
      if (A::EstProfesseurAbsent(prof, annuelle)) continue;
      if (k.CoEnseignement && !W::CoursAssureAPlace(k.Cours, annuelle)) continue;
      // The strict comparison keeps the first visited course when two start together. A first
      // taught slot outside the day is not counted.
      if (g >= j.PremiereGrille && g < fin && static_cast<std::uint32_t>(g) < d.Place)
        d = {static_cast<std::uint32_t>(g), k.Cours, k.Site, prof};
      // Later slots of the same course can't be earlier, so the search in it ends here whether or
      // not the slot was retained.
      break;
    }
  }
  return d;
}

// The earliest course of the day of a colleague the teacher replaces.
TDebut PremierRemplacement(std::uint32_t prof, const TJour& j) {
  struct TRemplacement {
    std::int32_t Debut, Fin;
    std::uint32_t Absent;
  };
  // The absences are copied out first, so that the course searches below do not run inside the
  // walk of the absences.
  std::vector<TRemplacement> remplacements;
  A::ParcourirAbsencesDuRemplacant(prof, [&] {
    const TAbsence& a = *A::Unite().Tampon();
    remplacements.push_back({a.PlaceDebut, a.PlaceFin, a.Professeur});
    return false;
  });
  const std::int32_t premiere = j.PremiereAnnuelle,
                     derniere = j.PremiereAnnuelle + PlacesDuJour() - 1;
  // Held as a calendar place, unlike d.Place, which is a grid place so that the caller can compare
  // it with the teacher's own start.
  std::int32_t meilleure = std::numeric_limits<std::int32_t>::max();
  TDebut d;
  for (const TRemplacement& r : remplacements) {
    if (r.Fin < premiere || r.Debut > derniere) continue;
    const std::vector<TCandidat> cours = CoursDeLaSemaine(r.Absent, j);
    // Only the part of the absence that falls on the day is scanned. For a day of 100 to 109 and
    // an absence of 95 to 103, p runs from 100 to 103, and stops sooner once it reaches the best
    // place already found.
    for (std::int32_t p = std::max(r.Debut, premiere);
         p <= std::min(r.Fin, derniere) && p < meilleure; ++p) {
      int semaine = 0;
      bool valide = false;
      const std::int32_t g = W::PlaceGrilleDePlaceAbsence(p, semaine, valide);
      if (!valide) continue;
      const auto k = std::find_if(cours.begin(), cours.end(), [g](const TCandidat& c) {
        return c.Place <= g && g < c.Place + c.Duree;
      });
      if (k == cours.end()) continue;
      meilleure = p;
      // The absent colleague is recorded because the rooms of this start are looked up under him,
      // not under the replacing teacher.
      d = {static_cast<std::uint32_t>(g), k->Cours, k->Site, r.Absent};
      break;
    }
  }
  return d;
}

// Gives an index rather than a pointer, since adding lines may move the vector's elements.
std::size_t LigneHeureDe(TEtatDebutCours& e, std::uint32_t debut) {
  for (std::size_t i = 0; i < e.Lignes.size(); ++i)
    if (e.Lignes[i].Genre == EDC::LigneHeure && e.Lignes[i].Debut == debut) return i;
  return PasDeLigne;
}

std::size_t LigneSiteDe(TEtatDebutCours& e, std::uint32_t debut, std::uint32_t site) {
  for (std::size_t i = 0; i < e.Lignes.size(); ++i)
    if (e.Lignes[i].Genre == EDC::LigneSite && e.Lignes[i].Debut == debut &&
        e.Lignes[i].Site == site)
      return i;
  return PasDeLigne;
}

// Adds one to an existing heading or, for PasDeLigne, appends the new one with a count of 1. Three
// teachers starting at the same place thus leave a single hour line with Nombre 3.
void Compter(TEtatDebutCours& e, std::size_t i, const TLigneEtatDebutCours& nouvelle) {
  if (i != PasDeLigne) {
    ++e.Lignes[i].Nombre;
    return;
  }
  e.Lignes.push_back(nouvelle);
  e.Lignes.back().Nombre = 1;
}

// Works on the current teacher record, so the caller must have moved to it. The choice filters
// extracted teachers or leaves out the default and undesignated ones; a selection is taken as it
// is.
void AjouterProfesseur(TEtatDebutCours& e, const TJour& j) {
  const TProfesseur& p = *P::Unite().Tampon();
  if (e.Choix == EDC::ChoixExtraits && !p.EstExtrait) return;
  if (e.Choix == EDC::ChoixTous && (P::EstProfesseurParDefaut() || P::EstProfesseurNonDesigne()))
    return;
  const std::uint32_t prof = P::Unite().NumeroCourant();
  TDebut d = PremierCoursPropre(prof, j);
  const TDebut r = PremierRemplacement(prof, j);
  // On equal places the teacher's own course is kept over the replacement.
  if (r.Place < d.Place) d = r;
  // A teacher with no start that day gets no line and is not counted in any heading.
  if (d.Place == Aucune) return;
  TLigneEtatDebutCours l;
  l.Debut = d.Place;
  l.Cours = d.Cours;
  l.Site = d.Site;
  l.Professeur = prof;
  l.Genre = EDC::LigneProfesseur;
  TListesRessources associees;
  WinPreci::RessourcesAssociees(tiaSalles, d.Cours, d.ProfesseurSalles, RCR::Professeur, j.Semaines,
                                associees);
  for (std::uint32_t s : associees.Ressources[RCR::Salle])
    l.Salles.push_back({s, WinRessource::RangRessource(TGenreRessource::Salle, s)});
  // Rooms go by rank, so the first one is the same whatever order they came in; it decides the
  // site and weighs most in the sort key.
  std::stable_sort(l.Salles.begin(), l.Salles.end(),
                   [](const TSalleEtatDebutCours& a, const TSalleEtatDebutCours& b) {
                     return a.RangSalle < b.RangSalle;
                   });
  // The first room's site replaces the course's own, which remains only when there is no room.
  if (!l.Salles.empty()) l.Site = WinSalle::Unite().Valeur(l.Salles.front().Salle, &TSalle::Site);
  e.Lignes.push_back(std::move(l));
  TLigneEtatDebutCours heure;
  heure.Debut = d.Place;
  heure.Genre = EDC::LigneHeure;
  Compter(e, LigneHeureDe(e, d.Place), heure);
}

// Sorts indices and leaves Lignes untouched, so RangSite and Cle2 must already be filled. Lines
// with equal keys keep the order they were added in. The current line goes back to the first.
void Ordonner(TEtatDebutCours& e) {
  e.Ordre.resize(e.Lignes.size());
  for (std::size_t i = 0; i < e.Ordre.size(); ++i) e.Ordre[i] = i;
  std::stable_sort(e.Ordre.begin(), e.Ordre.end(), [&e](std::size_t a, std::size_t b) {
    const TLigneEtatDebutCours &x = e.Lignes[a], &y = e.Lignes[b];
    return std::tie(x.Debut, x.RangSite, x.Genre, x.Cle2) <
           std::tie(y.Debut, y.RangSite, y.Genre, y.Cle2);
  });
  e.Courante = e.Ordre.empty() ? PasDeLigne : e.Ordre.front();
}

void CalculerGroupesEtCles(TEtatDebutCours& e) {
  const bool sites = e.TriParSalle && e.AvecSites;
  if (sites) {
    // The count is taken before the loop because Compter appends site lines to the same vector;
    // access by index also survives its growth.
    const std::size_t n = e.Lignes.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (e.Lignes[i].Genre != EDC::LigneProfesseur) continue;
      TLigneEtatDebutCours site;
      site.Debut = e.Lignes[i].Debut;
      site.Site = e.Lignes[i].Site;
      site.Genre = EDC::LigneSite;
      Compter(e, LigneSiteDe(e, site.Debut, site.Site), site);
    }
  }
  for (TLigneEtatDebutCours& l : e.Lignes) {
    l.Cle2 = 0;
    l.RangSite = 0;
    // An hour line keeps both keys at 0, so at its start place it comes before any line whose site
    // has a rank.
    if (l.Genre == EDC::LigneHeure) continue;
    if (sites) l.RangSite = RangSite(l.Site);
    if (l.Genre == EDC::LigneSite) continue;
    if (!e.TriParSalle) {
      l.Cle2 = WinRessource::RangRessource(TGenreRessource::Professeur, l.Professeur);
      continue;
    }
    if (l.Salles.empty()) {
      // A teacher without a room goes after those with rooms under the same start and site.
      l.Cle2 = std::numeric_limits<std::uint64_t>::max();
      continue;
    }
    // The first room weighs 1000000, the second 1000 and any further one 1. Ranks 2, 5 and 7 give
    // 2005007; a fourth room of rank 9 makes it 2005016.
    std::uint64_t multiplicateur = 1000000;
    for (const TSalleEtatDebutCours& s : l.Salles) {
      l.Cle2 += multiplicateur * s.RangSalle;
      multiplicateur = multiplicateur == 1000000 ? 1000 : 1;
    }
  }
  Ordonner(e);
}

}  // namespace

// The rank counts from 1 in display order. The pointer goes into Lignes and holds only until the
// lines change.
const TLigneEtatDebutCours* TEtatDebutCours::LigneDeRang(std::size_t rang) const {
  if (rang < 1 || rang > Ordre.size()) return nullptr;
  return &Lignes[Ordre[rang - 1]];
}

const TLigneEtatDebutCours* TEtatDebutCours::LigneCourante() const {
  return Courante < Lignes.size() ? &Lignes[Courante] : nullptr;
}

namespace WinAffEtatDebutCours {

// The index here is the column number used by LargeurColonne and ColonneDeNom. The ten numbers are
// the widths for sizes 1 to 10.
const TColonneEtatDebutCours Colonnes[NombreColonnes] = {
    {"ColEtatDebutCoursHeure",
     "WinAffEtatDebutCoursHeure",
     {80, 100, 110, 120, 130, 140, 150, 0, 0, 120},
     0},
    {"ColEtatDebutCoursSite",
     "WinAffEtatDebutCoursSite",
     {100, 110, 120, 130, 140, 150, 160, 0, 0, 120},
     0},
    {"ColEtatDebutCoursSalles",
     "WinAffEtatDebutCoursSalles",
     {120, 150, 180, 200, 225, 250, 275, 0, 0, 200},
     0},
    {"ColEtatDebutCoursProfesseur",
     "WinAffEtatDebutCoursProfesseur",
     {120, 150, 180, 200, 225, 250, 275, 0, 0, 200},
     0},
};

// For column 0, size 1 gives 80 and size 10 gives 120; sizes 8 and 9 read 0 from the table, the
// same result as an argument out of range.
std::int32_t LargeurColonne(int colonne, int taille) {
  if (colonne < 0 || colonne >= NombreColonnes || taille < 1 || taille > 10) return 0;
  return Colonnes[colonne].Largeurs[taille - 1];
}

// The hour stays first and the rooms third; the site and the teacher swap places with the sort.
// Position 2 is ColSite by room and ColProfesseur by teacher; outside 1 to 4 the result is -1.
int ColonneALaPosition(bool triParSalle, int position) {
  static constexpr int ParSalle[4] = {ColHeure, ColSite, ColSalles, ColProfesseur};
  static constexpr int ParProfesseur[4] = {ColHeure, ColProfesseur, ColSalles, ColSite};
  if (position < 1 || position > 4) return -1;
  return (triParSalle ? ParSalle : ParProfesseur)[position - 1];
}

int ColonneDeNom(const std::string& nom) {
  for (int c = 0; c < NombreColonnes; ++c)
    if (nom == Colonnes[c].Nom) return c;
  return -1;
}

bool EstJourOuvre(TDateTime date) {
  return W::JourOuvreDIndice(W::IndiceJourDeDate(date)) && !WinJourFerie::EstJourFerie(date);
}

void CalculerEtatDebutCours(TEtatDebutCours& e, bool triParSalle, bool avecSites,
                            std::uint8_t choix, TDateTime date) {
  // Emptied before anything is checked, so a date that is refused leaves no line of an earlier
  // calculation.
  LibererEtatDebutCours(e);
  e = TEtatDebutCours{};
  e.Date = date;
  e.AvecSites = avecSites;
  // The choice is read as bits in order of priority: selection wins over all, and with neither bit
  // set the extracted teachers are taken.
  e.Choix = (choix & ChoixSelection) ? ChoixSelection
            : (choix & ChoixTous)    ? ChoixTous
                                     : ChoixExtraits;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // A date outside the school year has no week of the timetable.
  if (std::floor(date) < std::floor(infos.DateDebutAnnee) ||
      std::floor(date) > std::floor(infos.DateFinAnnee) || !EstJourOuvre(date))
    return;
  TJour j;
  j.PremiereAnnuelle = W::PlaceAbsenceDeDate(date);
  bool valide = false;
  // Also fills j.Semaine, which the next line checks before it goes into the set of weeks.
  j.PremiereGrille = W::PlaceGrilleDePlaceAbsence(j.PremiereAnnuelle, j.Semaine, valide);
  if (!valide || j.Semaine < 1 || j.Semaine > 52) return;
  j.Semaines.Inclure(j.Semaine);
  {
    // The visits move the current teacher and course, so both positions are guarded for the whole
    // collection.
    TGardePosition profs(P::Unite()), cours(C::Unite());
    const auto ajouter = [&] {
      AjouterProfesseur(e, j);
      return false;
    };
    if (e.Choix == ChoixSelection) {
      const TListeNumeros& s = WinAffichage::InfosListe(GenreListeProfesseurs).Selection;
      std::vector<std::uint32_t> choisis(s.Elements, s.Elements + s.Nombre);
      // A selected number whose teacher no longer exists is passed over.
      for (std::uint32_t n : choisis)
        if (P::Unite().Existe(n) && P::Unite().AllerA(n)) ajouter();
    } else {
      P::ParcourirProfesseurs(P::IndexNoms, ajouter);
    }
  }
  // Must be set before the call below, which chooses the site headings and the sort keys by it.
  e.TriParSalle = triParSalle;
  CalculerGroupesEtCles(e);
}

// Keeps the date and options; only the lines, their order and the current line go.
void LibererEtatDebutCours(TEtatDebutCours& e) {
  e.Lignes.clear();
  e.Ordre.clear();
  e.Courante = PasDeLigne;
}

void PurgerEtatDebutCours(TEtatDebutCours& e) {
  // Removals are only marked at first, so the indices given by the two searches stay right
  // throughout the loop.
  std::vector<bool> retirer(e.Lignes.size(), false);
  const auto decompter = [&](std::size_t i) {
    if (i == PasDeLigne) return;
    // A heading goes with its last teacher. From Nombre 2, the first removal leaves 1 and the
    // second marks the heading itself.
    if (e.Lignes[i].Nombre < 2)
      retirer[i] = true;
    else
      --e.Lignes[i].Nombre;
  };
  for (std::size_t i = 0; i < e.Lignes.size(); ++i) {
    const TLigneEtatDebutCours& l = e.Lignes[i];
    if (l.Genre != LigneProfesseur) continue;
    if (P::Unite().Existe(l.Professeur) && C::Unite().Existe(l.Cours)) continue;
    retirer[i] = true;
    decompter(LigneHeureDe(e, l.Debut));
    // Without site headings the search gives PasDeLigne, which decompter ignores.
    decompter(LigneSiteDe(e, l.Debut, l.Site));
  }
  std::vector<TLigneEtatDebutCours> restantes;
  for (std::size_t i = 0; i < e.Lignes.size(); ++i)
    if (!retirer[i]) restantes.push_back(std::move(e.Lignes[i]));
  e.Lignes = std::move(restantes);
  // The old indices no longer fit the shortened vector, so the order is rebuilt from the keys the
  // lines still carry.
  Ordonner(e);
}

// Takes a rank from 1. For a teacher line it also moves the teacher and course units to its
// records, and gives false if either is gone, though the line is already current by then. Headings
// move neither unit.
bool AllerALaLigne(TEtatDebutCours& e, std::size_t rang) {
  if (rang < 1 || rang > e.Ordre.size()) {
    e.Courante = PasDeLigne;
    return false;
  }
  e.Courante = e.Ordre[rang - 1];
  const TLigneEtatDebutCours& l = e.Lignes[e.Courante];
  if (l.Genre != LigneProfesseur) return true;
  return P::Unite().Existe(l.Professeur) && P::Unite().AllerA(l.Professeur) &&
         C::Unite().Existe(l.Cours) && C::Unite().AllerA(l.Cours);
}

namespace {

std::string TexteHeure(const TLigneEtatDebutCours& l) {
  const std::int32_t base = NetBase::BaseCourante;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Slot within the day: start 25 with 10 places a day gives 5.
  const std::int32_t jour =
      static_cast<std::int32_t>(l.Debut % static_cast<std::uint32_t>(PlacesDuJour()));
  std::string t = "  ";
  if (infos.OptionAffichageGrille != 0) {
    const std::int32_t pph = std::max<std::int32_t>(infos.PlacesParHeure, 1);
    const std::vector<TSequenceHoraire>& s = WinPreference::SequencesHoraires(base);
    const auto heure = static_cast<std::size_t>(jour / pph);
    if (heure < s.size()) t += s[heure].Libelle.str();
    // Cut to five characters, the two leading blanks included, before the plus sign is added, so
    // the sign is not cut off. Slot 5 at 2 places an hour takes the label of index 2 and gets a
    // plus, being off the hour.
    t = t.substr(0, 5);
    if (jour % pph != 0) t += '+';
    return t;
  }
  if (base >= 0 && base < NetBase::NombreBases) {
    const auto& h = WinOuverture::DonneesBases[static_cast<std::size_t>(base)].Horaires1;
    if (static_cast<std::size_t>(jour) < h.size())
      t += h[static_cast<std::size_t>(jour)].Heure.str();
  }
  return t.substr(0, 8);
}

std::string TexteSite(std::uint32_t site) {
  if (site == 0) return Traduire("WinAffEtatDebutCoursSansSite");
  return WinSite::Unite().Valeur(site, &TSite::Nom);
}

}  // namespace

// Reads the current line, so AllerALaLigne comes first. The text is left empty when there is no
// current line or the column has nothing for that kind of line.
void TexteColonne(const TEtatDebutCours& e, int colonne, bool positionner, std::string& texte) {
  texte.clear();
  const TLigneEtatDebutCours* l = e.LigneCourante();
  if (!l) return;
  // The texts read the records by number; the positions are kept all the
  // same, as the caller asked.
  std::optional<TGardePosition> profs, cours;
  // Optional so that the guards, when asked for, last until the function returns rather than to
  // the end of the if block.
  if (positionner) {
    profs.emplace(P::Unite());
    cours.emplace(C::Unite());
  }
  switch (colonne) {
    case ColHeure:
      if (l->Genre == LigneHeure) texte = TexteHeure(*l);
      break;
    case ColSite:
      // Sorted by room, the site stands on its heading only; sorted by teacher there are no site
      // headings, so each teacher line carries it.
      if ((l->Genre == LigneSite && e.TriParSalle) ||
          (l->Genre == LigneProfesseur && !e.TriParSalle))
        texte = TexteSite(l->Site);
      break;
    case ColSalles:
      if (l->Genre != LigneProfesseur) break;
      for (const TSalleEtatDebutCours& s : l->Salles) {
        if (!texte.empty()) texte += ", ";
        texte += WinSalle::Unite().Valeur(s.Salle, &TSalle::Nom);
      }
      break;
    case ColProfesseur:
      // An hour line shows its head count here, "1 professeur" or "2 professeurs".
      if (l->Genre == LigneHeure)
        texte = std::to_string(l->Nombre) + ' ' +
                Traduire(l->Nombre < 2 ? "WinAffEtatDebutCoursProfesseur"
                                       : "WinAffEtatDebutCoursProfesseurs");
      else if (l->Genre == LigneProfesseur)
        texte = P::LibelleProfesseur(l->Professeur, 2);
      break;
    default:
      break;
  }
}

bool EstLigneHeure(const TEtatDebutCours& e) {
  const TLigneEtatDebutCours* l = e.LigneCourante();
  return l && l->Genre == LigneHeure;
}

// False in the hour column even on a site line.
bool EstLigneSite(const TEtatDebutCours& e, int colonne) {
  const TLigneEtatDebutCours* l = e.LigneCourante();
  return l && l->Genre == LigneSite && colonne != ColHeure;
}

// Registers the texts that TexteSite and TexteColonne look up by name.
void Initialiser() { Traduction::AjouterTextes(TextesEtatDebutCours); }

}  // namespace WinAffEtatDebutCours
}  // namespace zem
