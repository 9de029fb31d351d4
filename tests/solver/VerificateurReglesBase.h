#pragma once
// An independent checker of the timetable the tables of the current base
// hold once a calculation wrote it back, written from the school's rules as
// the establishment states them and not from the engine: it reads the
// courses, their links, the availabilities, the teachers', classes' and
// rooms' records, the subject rules and the establishment's settings, and
// answers every hard rule broken, each in a sentence that starts with the
// rule's name in brackets:
//   [jour]          a placed course runs past the end of its day;
//   [occupation]    a teacher or a room holds more courses at once than its
//                   occurrences, a class more than one;
//   [indisponible]  a course lies on a hard unavailability of its own or of
//                   one of its teachers, classes or rooms;
//   [demi-pension]  on a day half-board concerns, a teacher (of one
//                   occurrence) or a class has a course during every active
//                   lunch service;
//   [maximum]       a teacher or a class holds more places in a day than its
//                   maximum;
//   [jours libres]  a teacher has fewer free days, or fewer free half-days
//                   besides them, than guaranteed (a morning is free with no
//                   course starting before the lunch range, an afternoon with
//                   no course ending in or after it);
//   [matieres]      a class has two courses on the same day that a rule of
//                   its subjects keeps apart ("not on the same day"; a
//                   subject with itself: once a day), or on the same
//                   half-day ("not on the same half-day");
//   [sites]         with site changes on, a teacher or a class changes site
//                   in a day more often than allowed, or without the time of
//                   the journey between two courses (a journey not listed
//                   cannot be made).
// Each week kind is checked on its first week: the first week A and the
// first week B of the year (the first week of the year without them).

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinTrajetSite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"

namespace zem::tests {

inline std::vector<std::string> VerifierReglesDeLaBase() {
  std::vector<std::string> fautes;
  const auto faute = [&](const char* regle, const std::string& texte) {
    fautes.push_back(std::string("[") + regle + "] " + texte);
  };
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int32_t ppj = infos.PlacesParJour;
  const std::int32_t jours = infos.JoursParSemaine;
  const std::int32_t minutesParPlace = 60 / std::max(1, infos.PlacesParHeure);

  std::vector<int> semaines;
  for (const TypeDomaineHebdomadaire& d : {infos.SemainesQ1, infos.SemainesQ2})
    for (int w = 1; w <= 52; ++w)
      if (d.Contient(w)) {
        semaines.push_back(w);
        break;
      }
  if (semaines.empty())
    for (int w = 1; w <= 52; ++w)
      if (infos.SemainesAnnee.Contient(w)) {
        semaines.push_back(w);
        break;
      }

  // The placed courses.
  struct TCoursPlace {
    std::int32_t Place = 0, Duree = 0;
    TypeDomaineHebdomadaire Semaines;
    std::uint32_t Matiere = 0, Site = 0;
  };
  std::map<std::uint32_t, TCoursPlace> cours;
  TUniteTable& uc = WinCours::Unite();
  uc.Parcourir(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    if (c.Etat >= WinCours::Impose && c.Etat <= WinCours::Pose && c.StatutCours == 0 &&
        c.Parente == WinCours::CoursSimple)
      cours[uc.NumeroCourant()] = {c.Place, c.Duree, c.DomaineCours, c.Matiere, c.Site};
    return false;
  });
  for (const auto& [n, c] : cours)
    if (c.Place % ppj + c.Duree > ppj)
      faute("jour", "le cours " + std::to_string(n) + " dépasse la fin de sa journée");

  // The resources of each course: (genre, number) with the link's weeks.
  struct TLien {
    std::uint32_t Cours;
    std::uint8_t Genre;
    std::uint32_t Ressource;
    TypeDomaineHebdomadaire Semaines;
  };
  std::vector<TLien> liens;
  TUniteTable& ul = WinRelationCoursRessource::Unite();
  ul.Parcourir(0, [&] {
    const TRelationCoursRessource& l = *WinRelationCoursRessource::Unite().Tampon();
    if (cours.count(l.Cours) != 0)
      liens.push_back({l.Cours, l.GenreRessource, l.Ressource, l.DomaineRelation});
    return false;
  });
  enum : std::uint8_t { Prof = 0, Classe = 2, Salle = 4 };
  const auto occurrences = [](std::uint8_t genre, std::uint32_t r) -> std::int32_t {
    if (genre == Prof) return std::max(1, WinProfesseur::Unite().Valeur(r, &TProfesseur::NombreDOccurences));
    if (genre == Salle) return std::max(1, WinSalle::Unite().Valeur(r, &TSalle::NombreDOccurences));
    return 1;
  };
  const auto nom = [](std::uint8_t genre, std::uint32_t r) {
    return std::string(genre == Prof ? "le professeur " : genre == Classe ? "la classe " : "la salle ") +
           std::to_string(r);
  };

  // By resource, week and day: its courses.
  std::map<std::tuple<std::uint8_t, std::uint32_t, int, int>, std::vector<std::uint32_t>> journees;
  for (const int w : semaines) {
    std::map<std::tuple<std::uint8_t, std::uint32_t, std::int32_t>, std::int32_t> presences;
    for (const TLien& l : liens) {
      const TCoursPlace& c = cours[l.Cours];
      if (!c.Semaines.Contient(w) || !l.Semaines.Contient(w)) continue;
      if (l.Genre != Prof && l.Genre != Classe && l.Genre != Salle) continue;
      journees[{l.Genre, l.Ressource, w, c.Place / ppj}].push_back(l.Cours);
      for (std::int32_t p = c.Place; p < c.Place + c.Duree; ++p)
        if (++presences[{l.Genre, l.Ressource, p}] == occurrences(l.Genre, l.Ressource) + 1)
          faute("occupation", nom(l.Genre, l.Ressource) + " a trop de cours à la place " +
                                  std::to_string(p) + " de la semaine " + std::to_string(w));
    }
  }
  for (auto& [cle, liste] : journees)
    std::sort(liste.begin(), liste.end(), [&](std::uint32_t a, std::uint32_t b) {
      return cours[a].Place < cours[b].Place;
    });

  // Hard unavailabilities.
  TUniteTable& ud = WinDisponibilite::Unite();
  ud.Parcourir(0, [&] {
    const TDisponibilite& d = *WinDisponibilite::Unite().Tampon();
    if (d.GenreDisponibilite != 2) return false;
    static constexpr std::uint8_t Genres[] = {Prof, Classe, Salle};
    for (const int w : semaines) {
      if (!d.DomaineDisponibilite.Contient(w)) continue;
      for (const auto& [n, c] : cours) {
        if (!c.Semaines.Contient(w)) continue;
        if (static_cast<std::int64_t>(d.PlaceFin) < c.Place ||
            static_cast<std::int64_t>(d.PlaceDebut) > c.Place + c.Duree - 1)
          continue;
        bool concerne = d.GenreArticle == 3 && d.NumeroArticle == n;
        for (const TLien& l : liens)
          if (l.Cours == n && d.GenreArticle < 3 && l.Genre == Genres[d.GenreArticle] &&
              l.Ressource == d.NumeroArticle && l.Semaines.Contient(w))
            concerne = true;
        if (concerne)
          faute("indisponible", "le cours " + std::to_string(n) + " est sur une indisponibilité (semaine " +
                                    std::to_string(w) + ")");
      }
    }
    return false;
  });

  // The resources of a genre that have courses, with their records' rules.
  std::set<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (const TLien& l : liens) ressources.insert({l.Genre, l.Ressource});
  const auto du = [&](std::uint8_t genre, std::uint32_t r, int w, int jour) {
    const auto i = journees.find({genre, r, w, jour});
    return i == journees.end() ? std::vector<std::uint32_t>{} : i->second;
  };

  // Half-board.
  const TParametresDemiPension& dp = infos.DemiPension;
  if (dp.DemiPension != 0)
    for (const auto& [genre, r] : ressources) {
      if (genre == Salle || (genre == Prof && occurrences(genre, r) > 1)) continue;
      for (const int w : semaines)
        for (int jour = 0; jour < jours; ++jour) {
          if (infos.JoursConcernesParDemiPension[jour] == 0) continue;
          bool libre = false, actif = false;
          for (const TServiceDemiPension& s : dp.ServiceDemiPension) {
            if (s.ServiceActif == 0) continue;
            actif = true;
            bool pris = false;
            for (const std::uint32_t n : du(genre, r, w, jour)) {
              const std::int32_t o = cours[n].Place % ppj;
              pris = pris || (o < s.FinService && o + cours[n].Duree > s.DebutService);
            }
            libre = libre || !pris;
          }
          if (actif && !libre)
            faute("demi-pension", nom(genre, r) + " n'a aucun service libre le jour " +
                                      std::to_string(jour) + " de la semaine " + std::to_string(w));
        }
    }

  // Daily maxima.
  for (const auto& [genre, r] : ressources) {
    const std::int32_t maximum =
        genre == Prof     ? WinProfesseur::Unite().Valeur(r, &TProfesseur::MaxHeuresParJour)
        : genre == Classe ? static_cast<std::int32_t>(WinClasse::Unite().Valeur(r, &TClasse::MaxHeuresParJour))
                          : 0;
    if (maximum <= 0) continue;
    for (const int w : semaines)
      for (int jour = 0; jour < jours; ++jour) {
        std::int32_t places = 0;
        for (const std::uint32_t n : du(genre, r, w, jour)) places += cours[n].Duree;
        if (places > maximum)
          faute("maximum", nom(genre, r) + " a " + std::to_string(places) + " places le jour " +
                               std::to_string(jour) + " de la semaine " + std::to_string(w) +
                               " pour un maximum de " + std::to_string(maximum));
      }
  }

  // Guaranteed free days and half-days of teachers.
  const std::int32_t debutMidi = dp.DebutDemiPension, finMidi = dp.FinDemiPension;
  for (const auto& [genre, r] : ressources) {
    if (genre != Prof) continue;
    const std::int32_t joursLibres = WinProfesseur::Unite().Valeur(r, &TProfesseur::JoursLibresGarantis);
    const std::int32_t demiLibres = WinProfesseur::Unite().Valeur(r, &TProfesseur::DemiJoursLibresGarantis);
    if (joursLibres + demiLibres <= 0) continue;
    for (const int w : semaines) {
      bool travaille = false;
      for (int jour = 0; jour < jours; ++jour) travaille = travaille || !du(genre, r, w, jour).empty();
      if (!travaille) continue;
      std::int32_t manqueJours = joursLibres, demi = 0;
      for (int jour = 0; jour < jours; ++jour) {
        if ((infos.JourneesAIgnorer & (1u << jour)) != 0) continue;
        const std::vector<std::uint32_t> liste = du(genre, r, w, jour);
        if (liste.empty() && manqueJours > 0) {
          --manqueJours;
          continue;
        }
        bool matin = false, apresMidi = false;
        for (const std::uint32_t n : liste) {
          matin = matin || cours[n].Place % ppj < debutMidi;
          apresMidi = apresMidi || cours[n].Place % ppj + cours[n].Duree - 1 >= finMidi;
        }
        demi += (matin ? 0 : 1) + (apresMidi ? 0 : 1);
      }
      if (manqueJours > 0 || demi < demiLibres)
        faute("jours libres", nom(genre, r) + " n'a pas ses jours et demi-journées libres en semaine " +
                                  std::to_string(w));
    }
  }

  // The classes' subject rules.
  TUniteTable& um = WinContrainteMatiereClasse::Unite();
  um.Parcourir(0, [&] {
    const TContrainteMatiereClasse& k = *WinContrainteMatiereClasse::Unite().Tampon();
    const std::uint8_t genreRegle = k.Incompatibilite & 0x7F;
    if (k.Classe == 0 || genreRegle > WinContrainteMatiereClasse::MemeJournee) return false;
    for (const int w : semaines)
      for (int jour = 0; jour < jours; ++jour) {
        // By half-day (0 morning, 1 afternoon; the whole day for "not on the
        // same day"): the courses of each subject of the rule.
        std::map<int, std::pair<int, int>> compte;
        for (const std::uint32_t n : du(Classe, k.Classe, w, jour)) {
          const int moitie = genreRegle == WinContrainteMatiereClasse::MemeJournee
                                 ? 0
                                 : (cours[n].Place % ppj < debutMidi ? 0 : 1);
          if (cours[n].Matiere == k.Matiere1) ++compte[moitie].first;
          if (cours[n].Matiere == k.Matiere2) ++compte[moitie].second;
        }
        for (const auto& [moitie, n] : compte)
          if (k.Matiere1 == k.Matiere2 ? n.first > 1 : (n.first > 0 && n.second > 0))
            faute("matieres", "la classe " + std::to_string(k.Classe) + " a les matières " +
                                  std::to_string(k.Matiere1) + " et " + std::to_string(k.Matiere2) +
                                  " le jour " + std::to_string(jour) + " de la semaine " +
                                  std::to_string(w));
      }
    return false;
  });

  // Sites.
  const TParametresSites& sites = infos.ParametresSites;
  if (sites.ModeChangementSite != 0) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::int64_t> trajets;
    WinTrajetSite::Unite().Parcourir(0, [&] {
      const TTrajetSite& t = *WinTrajetSite::Unite().Tampon();
      trajets[{t.SiteA, t.SiteB}] = t.DureeTrajet;
      return false;
    });
    for (const auto& [genre, r] : ressources) {
      if (genre == Salle) continue;
      const std::int32_t maximum =
          genre == Prof ? sites.MaxChangementsProfesseurs : sites.MaxChangementsClasses;
      for (const int w : semaines)
        for (int jour = 0; jour < jours; ++jour) {
          std::int32_t changements = 0;
          std::uint32_t precedent = 0;
          for (const std::uint32_t n : du(genre, r, w, jour)) {
            const std::uint32_t site = cours[n].Site;
            if (site == 0) continue;
            if (precedent != 0 && site != cours[precedent].Site) {
              ++changements;
              const auto t = trajets.find({cours[precedent].Site, site});
              const std::int64_t ecart =
                  std::int64_t{cours[n].Place - cours[precedent].Place - cours[precedent].Duree} *
                  minutesParPlace;
              if (t == trajets.end() || t->second > ecart)
                faute("sites", nom(genre, r) + " change de site sans le temps du trajet le jour " +
                                   std::to_string(jour) + " de la semaine " + std::to_string(w));
            }
            precedent = n;
          }
          if (changements > maximum)
            faute("sites", nom(genre, r) + " change " + std::to_string(changements) +
                               " fois de site le jour " + std::to_string(jour) + " de la semaine " +
                               std::to_string(w));
        }
    }
  }
  return fautes;
}

// Where a course not placed fits, each of its places tried alone in the
// tables: the places of the week (and, for a fortnight course, the week A
// or the week B of its weeks) where the checker finds no more broken rules
// than without it. Every try is undone; the first few found are answered,
// as "place/A", "place/B" or "place".
inline std::vector<std::string> OuLeCoursTient(std::uint32_t n, std::size_t combien = 1) {
  std::vector<std::string> trouvees;
  const TypeInfosBase infos = WinPreference::InfosBaseCourante();
  const std::int32_t ppj = infos.PlacesParJour;
  const std::int32_t places = ppj * infos.JoursParSemaine;
  const TCours avant = WinCours::Unite().Vue()[n];
  TypeDomaineHebdomadaire semaines = avant.DomainePotentiel;
  if (semaines.Vide()) semaines = infos.SemainesAnnee;
  std::vector<std::pair<std::string, TypeDomaineHebdomadaire>> choix;
  if (avant.Periode == 3 /* fortnight: one week in two */) {
    choix = {{"/A", semaines * infos.SemainesQ1}, {"/B", semaines * infos.SemainesQ2}};
  } else {
    choix = {{"", semaines}};
  }
  const std::size_t base = VerifierReglesDeLaBase().size();
  for (std::int32_t place = 0; place < places && trouvees.size() < combien; ++place) {
    if (place % ppj + avant.Duree > ppj) continue;
    for (const auto& [nom, domaine] : choix) {
      if (domaine.Vide()) continue;
      Xi::TJournal journal;
      if (!WinCours::AllerAuCours(n)) return trouvees;
      TCours& c = *WinCours::Unite().Tampon();
      c.Etat = WinCours::Pose;
      c.Place = place;
      c.DomaineCours = domaine;
      Xi::Modifier(WinCours::Unite().Handle());
      const bool tient = VerifierReglesDeLaBase().size() <= base;
      journal.Annuler();
      if (tient) trouvees.push_back(std::to_string(place) + nom);
    }
  }
  return trouvees;
}

}  // namespace zem::tests
