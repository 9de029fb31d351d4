/*
 * Answers what goes with what inside a course (which teacher with which classes, rooms, subject or
 * site) and edits those ties. A precision hangs on a teacher link and reads two ways: on a group,
 * class or part it takes the resource away from that teacher, on a room it gives him the room.
 * Questions go through RessourcesAssociees, which copies the course into a TCoursLu and works on
 * the copy. Edits go through one shared table of teacher rows prepared for a set of courses: a
 * change is written to the store, then the table is built again.
 */
#include "ui/courses/WinPreci.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "ui/lists/WinAffMatiere.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "model/UniteTable.h"
#include "model/relations/WinMAJRessource.h"
#include "store/Traces.h"
#include "solver/base/RepartiteurSallesBase.h"
#include "model/repartition/WinRepar.h"
#include "ui/courses/WinAffCours.h"
#include "ui/lists/WinTri.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::WinPreci {

namespace {

namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;
using TSemaines = TypeDomaineHebdomadaire;

// These numbers index the Ressources lists and give the bits of GenresPresents. Groups, classes
// and parts must stay next to each other, since they are also tested as a range from GGroupe to
// GPartie.
constexpr std::uint8_t GProfesseur = 0, GGroupe = 1, GClasse = 2, GPartie = 3, GSalle = 4;

// Keeps the list sorted and without duplicates. The binary searches of ReporterPrecisionsCours and
// the comparison of room lists in SeancesIncompatibles count on that order.
void Ajouter(std::vector<std::uint32_t>& l, std::uint32_t v) {
  const auto i = std::lower_bound(l.begin(), l.end(), v);
  if (i == l.end() || *i != v) l.insert(i, v);
}

bool Rencontre(const TSemaines& a, const TSemaines& b) { return !(a * b).Vide(); }

// A link of the course as read once, and its precisions.
struct TPrecisionLue {
  // Nombre matters for rooms, where a teacher may hold several occurrences of the same one; for
  // the other genres the presence of the precision is enough.
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  std::int32_t Nombre = 0;
};
// Being a copy, it stays valid while the store's current link and precision move, but it does not
// show what is written afterwards.
struct TLienLu {
  std::uint32_t Numero = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  TSemaines Semaines;
  std::uint32_t Matiere = 0, Ponderation = 0, Alternance = 0;
  std::string NomGroupe;
  std::vector<TPrecisionLue> Precisions;  // for a teacher link
};

// One course as the questions read it.
struct TCoursLu {
  std::uint32_t Numero = 0;
  TCours K{};
  std::vector<TLienLu> Liens;

  // False when the course does not exist. Links are appended to Liens, so an object is meant to be
  // read once. The occurrence ranks used below follow the order in which RelationsDuCours gives
  // the links.
  bool Lire(std::uint32_t cours) {
    Numero = cours;
    if (!C::Unite().CopierArticle(cours, &K)) return false;
    // The precisions' position is given back once, after every link.
    TGardePosition gardePrecisions(WinPrecision::Unite());
    for (const std::uint32_t n : RCR::RelationsDuCours(cours)) {
      TRelationCoursRessource r{};
      if (!RCR::Unite().CopierArticle(n, &r)) continue;
      TLienLu l;
      l.Numero = n;
      l.Genre = r.GenreRessource;
      l.Ressource = r.Ressource;
      l.Semaines = r.DomaineRelation;
      l.Matiere = r.Matiere;
      l.Ponderation = r.Ponderation;
      l.Alternance = r.Alternance;
      l.NomGroupe = std::string(r.NomGroupe);
      // Precisions are read for teacher links alone. The callback answers false to go on to the
      // next one.
      if (l.Genre == GProfesseur) {
        WinPrecision::ParcourirPrecisionsDeRelation(
            n,
            [&l](void*) {
              const TPrecision& p = *WinPrecision::Unite().Tampon();
              l.Precisions.push_back({p.GenreRessource, p.Ressource, p.NbRessources});
              return false;
            },
            nullptr);
      }
      Liens.push_back(std::move(l));
    }
    return true;
  }

  // The n-th link (from 1) of the resource meeting the weeks.
  const TLienLu* Nieme(std::uint8_t genre, std::uint32_t ressource, std::uint32_t n,
                       const TSemaines& w) const {
    // The count goes down only once genre, resource and weeks have matched, so the order of the
    // tests matters. With links to teachers 5, 8 and 5 and n = 2, the first link brings n to 1 and
    // the third is returned. Null when there are fewer.
    for (const TLienLu& l : Liens)
      if (l.Genre == genre && l.Ressource == ressource && Rencontre(l.Semaines, w) && --n == 0)
        return &l;
    return nullptr;
  }
  // The rank of a link among the links of its resource meeting the weeks.
  std::uint32_t Occurrence(const TLienLu& lien, const TSemaines& w) const {
    // The reverse of Nieme over the same weeks. The link is recognised by its address, so it must
    // be one of this course's Liens and not a copy; 0 when it is not among them or does not meet
    // the weeks.
    std::uint32_t n = 0;
    for (const TLienLu& l : Liens)
      if (l.Genre == lien.Genre && l.Ressource == lien.Ressource && Rencontre(l.Semaines, w)) {
        ++n;
        if (&l == &lien) return n;
      }
    return 0;
  }
  std::uint32_t NombreProfesseurs(const TSemaines& w) const {
    // The count is asked of the store for the current course, hence the move and the guard that
    // undoes it. A missing course gives 0, which the callers treat like a single teacher.
    TGardePosition garde(C::Unite());
    if (!C::AllerAuCours(Numero)) return 0;
    return RCR::NombreRessourcesDeGenreCoursCourant(GProfesseur, w);
  }
  bool Lie(std::uint8_t genre, std::uint32_t ressource, const TSemaines& w) const {
    return Nieme(genre, ressource, 1, w) != nullptr;
  }
  bool AvecPrecisionsGroupesClassesParties() const {
    for (const TLienLu& l : Liens)
      for (const TPrecisionLue& p : l.Precisions)
        if (p.Genre >= GGroupe && p.Genre <= GPartie) return true;
    return false;
  }
  bool AvecPrecisionSalle() const {
    for (const TLienLu& l : Liens)
      for (const TPrecisionLue& p : l.Precisions)
        if (p.Genre == GSalle) return true;
    return false;
  }
};

// Tells whether the link has a precision on the resource. For a group, class or part that means
// excluded, as the name says; for a room the same answer means that the teacher has it.
bool Exclu(const TLienLu& l, std::uint8_t genre, std::uint32_t ressource) {
  return std::any_of(l.Precisions.begin(), l.Precisions.end(), [&](const TPrecisionLue& p) {
    return p.Genre == genre && p.Ressource == ressource;
  });
}
bool AvecGenre(const TLienLu& l, std::uint8_t premier, std::uint8_t dernier) {
  return std::any_of(l.Precisions.begin(), l.Precisions.end(), [&](const TPrecisionLue& p) {
    return p.Genre >= premier && p.Genre <= dernier;
  });
}

std::uint32_t MatiereParDefaut() { return WinMatiere::NumeroMatiereParDefaut(); }
// Both 0 and the default record count as no value of its own, so writing the default on a link is
// enough to take its value away.
bool AlternancePropre(std::uint32_t a) { return a != 0 && a != WinAlternance::NumeroAlternanceParDefaut(); }
bool MatierePropre(std::uint32_t m) { return m != 0 && m != MatiereParDefaut(); }
bool SitesEnUsage() { return WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite != 0; }

// An alternation that only repeats the course's week kind over the whole
// year says nothing.
bool AlternanceRedondante(const TCours& k, std::uint32_t alternance) {
  // Over any other domain than weeks 1 to 52 the alternation is kept. A course of the whole year
  // in week A drops WinAlternanceQ and WinAlternanceQ1 but keeps WinAlternanceQ2.
  if (!(k.DomainePotentiel == TSemaines::Intervalle(1, 52))) return false;
  const std::string code(WinAlternance::CodeAlternance(alternance));
  const auto est = [&code](const char* cle) { return code == Traduction::Traduire(cle); };
  return (est("WinAlternanceH") && k.Periode == WinFrequence::SemaineAB) ||
         (est("WinAlternanceQ") && k.Periode != WinFrequence::SemaineAB) ||
         (est("WinAlternanceQ1") && k.Periode == WinFrequence::SemaineA) ||
         (est("WinAlternanceQ2") && k.Periode == WinFrequence::SemaineB);
}
void AjouterAlternance(const TCours& k, std::uint32_t alternance, TListesRessources& r) {
  // The list may therefore stay empty, a case AlgorithmeGroupeClassePartie meets when it tests the
  // list's size.
  if (!AlternanceRedondante(k, alternance)) Ajouter(r.Alternances, alternance);
}

std::uint32_t SiteSalle(std::uint32_t salle) { return WinSalle::Unite().Valeur(salle, &TSalle::Site); }

// The course's own value of a kind (4 to 8).
void ValeurDuCours(std::uint8_t k, const TCoursLu& c, TListesRessources& r) {
  // Subject and weighting go in as they stand, whereas a site or label of 0 means none and is left
  // out.
  switch (k) {
    case tiaMatiere: Ajouter(r.Matieres, c.K.Matiere); break;
    case tiaPonderation: Ajouter(r.Ponderations, c.K.Ponderation); break;
    case tiaAlternance: AjouterAlternance(c.K, c.K.Alternance, r); break;
    case tiaSite: if (c.K.Site != 0) Ajouter(r.Sites, c.K.Site); break;
    case tiaLibelle: if (c.K.LibelleCours != 0) Ajouter(r.Libelles, c.K.LibelleCours); break;
    default: break;
  }
}
// Gives the list of a kind that must come down to one value. Null for the site, of which a course
// may have several, and for the resource kinds.
std::vector<std::uint32_t>* ListeDeValeur(std::uint8_t k, TListesRessources& r) {
  switch (k) {
    case tiaMatiere: return &r.Matieres;
    case tiaPonderation: return &r.Ponderations;
    case tiaAlternance: return &r.Alternances;
    case tiaLibelle: return &r.Libelles;
    default: return nullptr;
  }
}

// Every resource of a genre of the course meeting the weeks.
void TousDuGenre(const TCoursLu& c, std::uint8_t genre, const TSemaines& w, TListesRessources& r) {
  for (const TLienLu& l : c.Liens)
    if (l.Genre == genre && Rencontre(l.Semaines, w)) Ajouter(r.Ressources[genre], l.Ressource);
}

// The groups of the course, and its classes and parts that are no
// component of those groups.
void GroupesEtComposantesHorsGroupes(const TCoursLu& c, const TSemaines& w, TListesRessources& r) {
  // Two passes are needed, because a class link may come before the link of the group that holds
  // it. With group 20 made of classes 5 and 6, a course linked to 20, 5 and 7 gives group 20 and
  // class 7.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> composantes;
  for (const TLienLu& l : c.Liens) {
    if (l.Genre != GGroupe || !Rencontre(l.Semaines, w)) continue;
    Ajouter(r.Ressources[GGroupe], l.Ressource);
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
        l.Ressource, [&](std::uint8_t genre, std::uint32_t numero) {
          composantes.emplace_back(genre, numero);
          return false;
        });
  }
  for (const TLienLu& l : c.Liens)
    if ((l.Genre == GClasse || l.Genre == GPartie) && Rencontre(l.Semaines, w) &&
        std::find(composantes.begin(), composantes.end(), std::make_pair(l.Genre, l.Ressource)) ==
            composantes.end())
      Ajouter(r.Ressources[l.Genre], l.Ressource);
}

void SitesDuCoursEtDesSalles(const TCoursLu& c, const TSemaines& w, TListesRessources& r) {
  // The course's site does not hide those of its rooms: a course on site 1 with a room on site 2
  // gives both.
  if (c.K.Site != 0) Ajouter(r.Sites, c.K.Site);
  for (const TLienLu& l : c.Liens)
    if (l.Genre == GSalle && Rencontre(l.Semaines, w))
      if (const std::uint32_t s = SiteSalle(l.Ressource); s != 0) Ajouter(r.Sites, s);
}

// What goes with the n-th occurrence of a teacher.
void AlgorithmeProfesseur(std::uint8_t k, const TCoursLu& c, std::uint32_t professeur,
                          const TSemaines& w, std::uint32_t n, TListesRessources& r) {
  // A rank with no link leaves r as it came in. What follows is asked over w2, the weeks common to
  // the question and to this link, so that resources held in other weeks stay out.
  const TLienLu* lien = c.Nieme(GProfesseur, professeur, n, w);
  if (!lien) return;
  const TLienLu& l = *lien;
  const TSemaines w2 = w * l.Semaines;
  switch (k) {
    case tiaGroupes:
      if (c.K.Parente != C::CoursFils) r.NomGroupe = l.NomGroupe;
      for (const TLienLu& x : c.Liens)
        if (x.Genre == GGroupe && Rencontre(x.Semaines, w2) && !Exclu(l, GGroupe, x.Ressource))
          Ajouter(r.Ressources[GGroupe], x.Ressource);
      r.Precise = AvecGenre(l, GGroupe, GGroupe);
      break;
    case tiaClasses:
      if (c.K.Parente != C::CoursFils) r.NomGroupe = l.NomGroupe;
      // Exclusions count when several teachers share the weeks; a lone teacher has the whole
      // course, whatever precisions remain on his link. In the other branch a group stands for its
      // components.
      if (AvecGenre(l, GGroupe, GPartie) && c.NombreProfesseurs(w2) > 1) {
        for (const TLienLu& x : c.Liens)
          if ((x.Genre == GClasse || x.Genre == GPartie) && Rencontre(x.Semaines, w2) &&
              !Exclu(l, x.Genre, x.Ressource))
            Ajouter(r.Ressources[x.Genre], x.Ressource);
        r.Precise = true;
      } else {
        GroupesEtComposantesHorsGroupes(c, w2, r);
        r.Precise = false;
      }
      break;
    case tiaSalles:
      // Rooms work by gift. A teacher with room precisions gets those rooms; if no teacher of the
      // course has one, he gets every room. If another teacher has one and he has none, no branch
      // applies: no room is added and Precise keeps its value.
      if (c.NombreProfesseurs(w2) < 2) {
        TousDuGenre(c, GSalle, w2, r);
        r.Precise = false;
      } else if (AvecGenre(l, GSalle, GSalle)) {
        for (const TLienLu& x : c.Liens)
          if (x.Genre == GSalle && Rencontre(x.Semaines, w2) && Exclu(l, GSalle, x.Ressource))
            Ajouter(r.Ressources[GSalle], x.Ressource);
        r.Precise = true;
      } else if (!c.AvecPrecisionSalle()) {
        TousDuGenre(c, GSalle, w2, r);
        r.Precise = false;
      }
      break;
    case tiaMatiere:
      // The link's own value wins over the course's, and Precise tells which of the two was taken.
      // Weighting and alternation follow the same pattern.
      Ajouter(r.Matieres, MatierePropre(l.Matiere) ? l.Matiere : c.K.Matiere);
      r.Precise = MatierePropre(l.Matiere);
      break;
    case tiaPonderation:
      Ajouter(r.Ponderations, l.Ponderation != 0 ? l.Ponderation : c.K.Ponderation);
      r.Precise = l.Ponderation != 0;
      break;
    case tiaAlternance:
      AjouterAlternance(c.K, AlternancePropre(l.Alternance) ? l.Alternance : c.K.Alternance, r);
      r.Precise = AlternancePropre(l.Alternance);
      break;
    case tiaSite:
      // When rooms are given to him among several teachers, the sites of those rooms join the
      // course's; otherwise all the rooms met in his weeks count.
      if (AvecGenre(l, GSalle, GSalle) && c.NombreProfesseurs(w2) > 1) {
        if (c.K.Site != 0) Ajouter(r.Sites, c.K.Site);
        for (const TPrecisionLue& p : l.Precisions)
          if (p.Genre == GSalle)
            if (const std::uint32_t s = SiteSalle(p.Ressource); s != 0) Ajouter(r.Sites, s);
        r.Precise = true;
        if (r.Sites.empty() && c.K.Site != 0) Ajouter(r.Sites, c.K.Site);
      } else {
        SitesDuCoursEtDesSalles(c, w2, r);
        r.Precise = SitesEnUsage();
      }
      break;
    case tiaLibelle:
      if (c.K.LibelleCours != 0) Ajouter(r.Libelles, c.K.LibelleCours);
      break;
    default:
      break;
  }
}

// R and the resources linked to it that a course may hold instead: the
// class of a part, the parts of a class, and, when asked, the components of
// a group.
std::vector<std::pair<std::uint8_t, std::uint32_t>> Lies(std::uint8_t genre, std::uint32_t r,
                                                         bool composantes) {
  // The resource itself comes first, so it is asked before those linked to it.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> v{{genre, r}};
  if (genre == GPartie) {
    if (const std::uint32_t classe = WinPartieDeClasse::ClassePartieDeClasse(r); classe != 0)
      v.emplace_back(GClasse, classe);
  } else if (genre == GClasse) {
    // The walk moves the current part, which the guard gives back to the caller.
    TGardePosition garde(WinPartieDeClasse::Unite());
    WinPartieDeClasse::ParcourirPartiesDeLaClasse(r, [&v] {
      v.emplace_back(GPartie, WinPartieDeClasse::Unite().NumeroCourant());
      return false;
    });
  } else if (genre == GGroupe && composantes) {
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
        r, [&v](std::uint8_t g, std::uint32_t n) {
          v.emplace_back(g, n);
          return false;
        });
  }
  return v;
}

void AlgorithmeGroupeClassePartie(std::uint8_t k, const TCoursLu& c, std::uint32_t ressource,
                                  std::uint8_t genre, const TSemaines& w, TListesRessources& r) {
  const TLienLu* lienR = c.Nieme(genre, ressource, 1, w);
  // A resource the course does not hold itself is asked over all the given weeks.
  const TSemaines w2 = lienR ? w * lienR->Semaines : w;
  // One such precision anywhere in the course makes the matching go teacher by teacher, provided
  // there are several; otherwise everything goes together.
  const bool precise = c.AvecPrecisionsGroupesClassesParties() && c.NombreProfesseurs(w2) > 1;
  if (precise) {
    r.Precise = true;
    const auto lies = Lies(genre, ressource, true);
    for (const TLienLu& l : c.Liens) {
      if (l.Genre != GProfesseur || !Rencontre(l.Semaines, w2)) continue;
      // One linked resource present in the course and not excluded is enough to keep the teacher.
      // For class 5 cut into parts 51 and 52, with part 51 alone in the course, a teacher without
      // an exclusion on 51 goes with class 5.
      const bool avec = std::any_of(lies.begin(), lies.end(), [&](const auto& x) {
        return c.Lie(x.first, x.second, w2) && !Exclu(l, x.first, x.second);
      });
      if (!avec) continue;
      // The rank is counted over w2 and handed on with w2, so that AlgorithmeProfesseur finds this
      // very link again; other weeks could lead it to another occurrence of the same teacher.
      if (k == tiaProfesseurs)
        Ajouter(r.Ressources[GProfesseur], l.Ressource);
      else
        AlgorithmeProfesseur(k, c, l.Ressource, w2, c.Occurrence(l, w2), r);
    }
    // Kinds with a single value fall back on the course's own when the teachers kept give none or
    // disagree. Subjects 5 and 8, for instance, make a list of 2, which is emptied and given the
    // course's subject.
    if (std::vector<std::uint32_t>* liste = ListeDeValeur(k, r); liste && liste->size() != 1) {
      liste->clear();
      ValeurDuCours(k, c, r);
      if (k == tiaAlternance) r.Precise = false;
    }
    return;
  }
  // Here all the resources of the asked kind go with the resource over the common weeks, and
  // asking for the classes adds nothing.
  r.Precise = false;
  switch (k) {
    case tiaProfesseurs: TousDuGenre(c, GProfesseur, w2, r); break;
    case tiaGroupes: TousDuGenre(c, GGroupe, w2, r); break;
    case tiaSalles: TousDuGenre(c, GSalle, w2, r); break;
    case tiaSite:
      SitesDuCoursEtDesSalles(c, w2, r);
      r.Precise = SitesEnUsage();
      break;
    case tiaClasses: break;
    default: ValeurDuCours(k, c, r); break;
  }
}

// True when the n-th occurrence of the room has a precision.
bool AlgorithmeSalle(std::uint8_t k, const TCoursLu& c, std::uint32_t salle, const TSemaines& w,
                     std::uint32_t n, TListesRessources& r) {
  // Null past the room's last occurrence; the false answer then ends the loop in
  // RessourcesAssociees.
  const TLienLu* lien = c.Nieme(GSalle, salle, n, w);
  if (!lien) return false;
  const TSemaines w2 = w * lien->Semaines;
  // The precisions on the room, in teacher order, each with its link.
  std::vector<const TLienLu*> precisions;
  for (const TLienLu& l : c.Liens)
    if (l.Genre == GProfesseur && Exclu(l, GSalle, salle)) precisions.push_back(&l);
  // The n-th precision answers for the n-th occurrence of the room, so the order is fixed by
  // teacher number and not by link order. With the room linked twice and given to teachers 12 and
  // 7, occurrence 1 goes to 7 and occurrence 2 to 12.
  std::stable_sort(precisions.begin(), precisions.end(),
                   [](const TLienLu* a, const TLienLu* b) { return a->Ressource < b->Ressource; });
  // Past the last precision, or with a single teacher, the occurrence is treated as shared by the
  // whole course.
  if (n <= precisions.size() && c.NombreProfesseurs(w2) > 1) {
    const TLienLu& l = *precisions[n - 1];
    r.Precise = true;
    if (k == tiaProfesseurs)
      Ajouter(r.Ressources[GProfesseur], l.Ressource);
    else
      AlgorithmeProfesseur(k, c, l.Ressource, w, c.Occurrence(l, w), r);
    return true;
  }
  r.Precise = false;
  switch (k) {
    case tiaProfesseurs: TousDuGenre(c, GProfesseur, w2, r); break;
    case tiaClasses: GroupesEtComposantesHorsGroupes(c, w2, r); break;
    case tiaMatiere:
    case tiaPonderation:
    case tiaAlternance:
    case tiaLibelle: ValeurDuCours(k, c, r); break;
    // The course's site wins and the room's own is the fallback, while the answers for teachers
    // and classes can list both.
    case tiaSite:
      if (c.K.Site != 0) Ajouter(r.Sites, c.K.Site);
      else if (const std::uint32_t s = SiteSalle(salle); s != 0) Ajouter(r.Sites, s);
      break;
    default: break;
  }
  return false;
}

}  // namespace

void InitialiserListesRessources(TListesRessources& r) {
  // Emptied in place: a caller asking link after link keeps the lists'
  // storage instead of allocating it again each time.
  for (std::vector<std::uint32_t>& v : r.Ressources) v.clear();
  for (std::vector<std::uint32_t>* v : {&r.Matieres, &r.Ponderations, &r.Alternances, &r.Sites, &r.Libelles})
    v->clear();
  // Some branches add nothing and leave these two alone, so a value left from an earlier question
  // would pass for an answer.
  r.NomGroupe.clear();
  r.Precise = false;
}

void RessourcesAssociees(std::uint8_t information, std::uint32_t cours, std::uint32_t ressource,
                         std::uint8_t genre, const TSemaines& semaines, TListesRessources& r,
                         bool effacer) {
  // Without the reset, the answers of several calls add up in the same lists.
  if (effacer) InitialiserListesRessources(r);
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite());
  TCoursLu c;
  if (!c.Lire(cours)) return;
  bool trouve = false;
  if (genre <= GSalle)
    for (const auto& [g, x] : Lies(genre, ressource, false)) {
      // The course may hold the class where a part was asked, or the reverse, so each linked
      // resource it does hold is asked in turn. The lists add up over them, while NomGroupe and
      // Precise start again each time: the last one found decides them.
      if (!c.Lie(g, x, semaines)) continue;
      trouve = true;
      r.NomGroupe.clear();
      r.Precise = false;
      if (g == GProfesseur) {
        AlgorithmeProfesseur(information, c, x, semaines, 1, r);
      } else if (g == GSalle) {
        // Teachers are gathered over the room's occurrences, as each may belong to another
        // teacher; the number of teachers is an upper bound and the first occurrence without a
        // precision ends the loop. The other kinds look at the first occurrence.
        const std::uint32_t maximum =
            information == tiaProfesseurs ? std::max<std::uint32_t>(WinProfesseur::NombreDeProfesseurs(), 1) : 1;
        for (std::uint32_t n = 1; n <= maximum; ++n)
          if (!AlgorithmeSalle(information, c, x, semaines, n, r)) break;
      } else {
        AlgorithmeGroupeClassePartie(information, c, x, g, semaines, r);
      }
    }
  // For a resource that is not in the course, the kinds from tiaMatiere on still get the course's
  // own value; for the resource kinds nothing is added.
  if (!trouve && information >= tiaMatiere) ValeurDuCours(information, c, r);
}

std::uint32_t MatiereAssociee(std::uint8_t genre, std::uint32_t cours, std::uint32_t ressource,
                              const TSemaines& semaines) {
  TListesRessources r;
  RessourcesAssociees(tiaMatiere, cours, ressource, genre, semaines, r);
  // 0 when the course cannot be read. Of several subjects the lowest number is returned, since the
  // list is sorted.
  return r.Matieres.empty() ? 0 : r.Matieres.front();
}

bool CoursAvecPrecisions(std::uint32_t cours) {
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite());
  TCoursLu c;
  if (!c.Lire(cours)) return false;
  // A group name set on a link does not count as a precision here, nor does an alternation or a
  // subject equal to the default record.
  return std::any_of(c.Liens.begin(), c.Liens.end(), [](const TLienLu& l) {
    return !l.Precisions.empty() ||
           (l.Genre == GProfesseur &&
            (MatierePropre(l.Matiere) || AlternancePropre(l.Alternance) || l.Ponderation != 0));
  });
}

// ---- The precision table

namespace {

// One table serves everything below. Cours is kept sorted, and a row stands for one occurrence of
// a teacher across all those courses. Preparing the table for other courses replaces what it held.
struct TTable {
  std::vector<std::uint32_t> Cours;
  std::vector<TLignePrecision> Lignes;
};
TTable& Table() {
  static TTable t;
  return t;
}

// Marks a row's alternation or weighting before its first link. After Fusionner the value is a
// record number, -1 when the links have none of their own, or -2 when they differ.
constexpr std::int64_t Vierge = -3;

std::string Nom(std::uint8_t genre, std::uint32_t numero) {
  return WinAffRessource::NomRessource(genre, numero, 2, 0);
}

// The occurrence (from 1, over the whole year) of a teacher link among its
// teacher's links to the course.
std::uint32_t OccurrenceAnnee(const TCoursLu& c, const TLienLu& lien) {
  // Counts the teacher's links whatever their weeks, unlike TCoursLu::Occurrence, so the rank does
  // not change with the weeks displayed. LienOccurrence is the reverse.
  std::uint32_t n = 0;
  for (const TLienLu& l : c.Liens)
    if (l.Genre == GProfesseur && l.Ressource == lien.Ressource) {
      ++n;
      if (&l == &lien) return n;
    }
  return 0;
}
const TLienLu* LienOccurrence(const TCoursLu& c, std::uint32_t professeur, std::uint32_t n) {
  for (const TLienLu& l : c.Liens)
    if (l.Genre == GProfesseur && l.Ressource == professeur && --n == 0) return &l;
  return nullptr;
}
const TPrecisionLue* PrecisionSur(const TLienLu& l, std::uint8_t genre, std::uint32_t ressource) {
  for (const TPrecisionLue& p : l.Precisions)
    if (p.Genre == genre && p.Ressource == ressource) return &p;
  return nullptr;
}

void Fusionner(TLignePrecision& ligne, const TLienLu& l) {
  if (MatierePropre(l.Matiere)) Ajouter(ligne.Matieres, l.Matiere);
  const std::int64_t a = AlternancePropre(l.Alternance) ? static_cast<std::int64_t>(l.Alternance) : -1;
  // The first link sets the value and the next ones confirm or break it: 4 then 4 stays 4, 4 then
  // none gives -2, and -2 stays because no link brings that value.
  if (ligne.Alternance == Vierge) ligne.Alternance = a;
  else if (ligne.Alternance != a) ligne.Alternance = -2;
  const std::int64_t p = l.Ponderation != 0 ? static_cast<std::int64_t>(l.Ponderation) : -1;
  if (ligne.Ponderation == Vierge) ligne.Ponderation = p;
  else if (ligne.Ponderation != p) ligne.Ponderation = -2;
  // Links without a name are passed over. A second, different name turns the row's into XXX, which
  // then stays.
  if (!l.NomGroupe.empty() && l.NomGroupe != ligne.NomGroupe && ligne.NomGroupe != "XXX")
    ligne.NomGroupe = ligne.NomGroupe.empty() ? l.NomGroupe : "XXX";
}

// The pointer lasts until a row is added or the table is built again.
TLignePrecision* Ligne(std::uint32_t professeur, std::uint32_t occurrence) {
  for (TLignePrecision& l : Table().Lignes)
    if (l.Professeur == professeur && l.Occurrence == occurrence) return &l;
  return nullptr;
}
const TCellulePrecision* Cellule(const TLignePrecision& l, std::uint8_t genre, std::uint32_t r) {
  for (const TCellulePrecision& c : l.Cellules)
    if (c.Genre == genre && c.Ressource == r) return &c;
  return nullptr;
}

void Reconstruire() {
  // Copied first, because PreparerTablePrecisions takes its courses by reference and rewrites the
  // list they would come from.
  const std::vector<std::uint32_t> cours = Table().Cours;
  PreparerTablePrecisions(cours);
}

// The groups of the course (over the weeks) that hold the class or part.
std::vector<std::uint32_t> GroupesContenant(const TCoursLu& c, std::uint8_t genre,
                                            std::uint32_t r, const TSemaines& w) {
  std::vector<std::uint32_t> v;
  for (const TLienLu& l : c.Liens) {
    if (l.Genre != GGroupe || !Rencontre(l.Semaines, w)) continue;
    bool contient = false;
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
        l.Ressource, [&](std::uint8_t g, std::uint32_t n) {
          contient = contient || (g == genre && n == r);
          // Answering true ends the walk, so it stops at the first match.
          return contient;
        });
    if (contient) v.push_back(l.Ressource);
  }
  return v;
}
std::vector<std::pair<std::uint8_t, std::uint32_t>> Composantes(std::uint32_t groupe) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> v;
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(groupe, [&v](std::uint8_t g, std::uint32_t n) {
    v.emplace_back(g, n);
    return false;
  });
  return v;
}

bool SupprimerPrecision(std::uint32_t lien, std::uint8_t genre, std::uint32_t r) {
  // The deletion acts on the current precision and relies on ExistePrecision having just made the
  // one found current. Nothing that moves the position may come between the two.
  if (!WinPrecision::ExistePrecision(lien, genre, r)) return false;
  return WinPrecision::SupprimerPrecisionCourante(false);
}
bool CreerExclusion(const TCoursLu& c, const TLienLu& l, std::uint8_t genre, std::uint32_t r) {
  // Looks at the copy made by Lire and not at the store, so a precision created since that reading
  // is not seen.
  if (PrecisionSur(l, genre, r)) return false;
  return WinPrecision::CreerPrecision(l.Numero, c.Numero, l.Ressource, r, genre) &&
         WinPrecision::ModifierNbRessourcesPrecisionCourante(1);
}

// A group, class or part given to (or taken from) the occurrence in every
// course of the set.
void ChangerRessource(bool donner, std::uint8_t genre, std::uint32_t r, std::uint32_t professeur,
                      std::uint32_t occurrence) {
  // Giving means deleting exclusions and taking away means creating them, the reverse of
  // ChangerSalle. A course is passed over when the teacher or the resource is not in its open
  // weeks, or when it lacks that occurrence of the teacher.
  for (const std::uint32_t numero : Table().Cours) {
    TCoursLu c;
    if (!c.Lire(numero)) continue;
    const TSemaines w = C::SemainesOuvertesCours(numero);
    if (!c.Lie(GProfesseur, professeur, w) || !c.Lie(genre, r, w)) continue;
    // A component of one of the course's groups goes with its group.
    if (genre != GGroupe && !GroupesContenant(c, genre, r, w).empty()) continue;
    const TLienLu* l = LienOccurrence(c, professeur, occurrence);
    if (!l) continue;
    // A group takes along those of its components that the course also holds by a link. Otherwise
    // a teacher who lost the group would still be shown with its classes.
    std::vector<std::pair<std::uint8_t, std::uint32_t>> cibles{{genre, r}};
    if (genre == GGroupe)
      for (const auto& x : Composantes(r))
        if (c.Lie(x.first, x.second, w)) cibles.push_back(x);
    for (const auto& [g, x] : cibles) {
      if (donner) SupprimerPrecision(l->Numero, g, x);
      else CreerExclusion(c, *l, g, x);
    }
    if (donner && genre == GGroupe) {
      // A group goes to one teacher occurrence only.
      for (const TLienLu& autre : c.Liens)
        if (autre.Genre == GProfesseur && &autre != l && Rencontre(autre.Semaines, w))
          CreerExclusion(c, autre, GGroupe, r);
    }
    if (genre != GGroupe)
      for (const std::uint32_t groupe : GroupesContenant(c, genre, r, w)) {
        if (!donner) {
          CreerExclusion(c, *l, GGroupe, groupe);
          continue;
        }
        const auto comps = Composantes(groupe);
        const bool aucuneExclue = std::none_of(comps.begin(), comps.end(), [&](const auto& x) {
          return PrecisionSur(*l, x.first, x.second) != nullptr && !(x.first == genre && x.second == r);
        });
        if (aucuneExclue) SupprimerPrecision(l->Numero, GGroupe, groupe);
      }
  }
  // The teacher is marked once, after all the courses, whether or not one of them was changed.
  WinMAJRessource::MarquerRessource(GProfesseur, professeur);
  UniteTable::SignalerBaseModifiee();
}

// A room given to (or taken from) the occurrence in every course of the set.
void ChangerSalle(bool donner, std::uint32_t salle, std::uint32_t professeur,
                  std::uint32_t occurrence) {
  for (const std::uint32_t numero : Table().Cours) {
    TCoursLu c;
    if (!c.Lire(numero)) continue;
    const TSemaines w = C::SemainesOuvertesCours(numero);
    const TLienLu* l = LienOccurrence(c, professeur, occurrence);
    // The room has to be in the course to be given, but a precision can be taken away even when
    // the room is no longer linked.
    if (!l || (donner && !c.Lie(GSalle, salle, w))) continue;
    const TPrecisionLue* p = PrecisionSur(*l, GSalle, salle);
    if (!donner) {
      if (!p || !WinPrecision::ExistePrecision(l->Numero, GSalle, salle)) continue;
      // A precision for 2 occurrences drops to 1, and one for 1 is deleted. Both calls act on the
      // precision that ExistePrecision has just found.
      if (p->Nombre > 1) WinPrecision::ModifierNbRessourcesPrecisionCourante(p->Nombre - 1);
      else WinPrecision::SupprimerPrecisionCourante(false);
      continue;
    }
    // An occurrence that already has the room is left alone: giving does not raise the number.
    if (p) continue;
    // Every occurrence of the room taken: one is taken from another teacher.
    std::int32_t prises = 0;
    for (const TLienLu& x : c.Liens)
      if (const TPrecisionLue* q = PrecisionSur(x, GSalle, salle)) prises += q->Nombre;
    const auto maximum = static_cast<std::int32_t>(
        RCR::NombreMaxLiensRessourceCours(GSalle, salle, numero, w, false));
    // The room is not given more times than it is linked. Linked once and held by teacher 4,
    // prises is 1 against a maximum of 1, so teacher 4's precision goes before the new one is
    // made. Of several holders the lowest number gives way; if none but the asked teacher holds
    // it, the course is left as it is.
    if (prises >= std::max(maximum, 1)) {
      const TLienLu* cede = nullptr;
      for (const TLienLu& x : c.Liens)
        if (x.Genre == GProfesseur && x.Ressource != professeur && PrecisionSur(x, GSalle, salle) &&
            (!cede || x.Ressource < cede->Ressource))
          cede = &x;
      if (!cede || !WinPrecision::ExistePrecision(cede->Numero, GSalle, salle)) continue;
      const std::int32_t n = PrecisionSur(*cede, GSalle, salle)->Nombre;
      if (n > 1) WinPrecision::ModifierNbRessourcesPrecisionCourante(n - 1);
      else WinPrecision::SupprimerPrecisionCourante(false);
      // The teacher who gives way has changed too, so he is marked along with the one served after
      // the loop.
      WinMAJRessource::MarquerRessource(GProfesseur, cede->Ressource);
    }
    if (WinPrecision::CreerPrecision(l->Numero, numero, professeur, salle, GSalle))
      WinPrecision::ModifierNbRessourcesPrecisionCourante(1);
  }
  WinMAJRessource::MarquerRessource(GProfesseur, professeur);
  UniteTable::SignalerBaseModifiee();
}

}  // namespace

void PreparerTablePrecisions(const std::vector<std::uint32_t>& cours) {
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite());
  TTable& t = Table();
  t.Cours = cours;
  std::sort(t.Cours.begin(), t.Cours.end());
  t.Lignes.clear();
  const TSemaines affichage = WinAffCours::DomaineAffichage();
  for (const std::uint32_t numero : t.Cours) {
    TCoursLu c;
    if (!c.Lire(numero)) continue;
    const TSemaines w = C::SemainesOuvertesCours(numero);
    for (const TLienLu& l : c.Liens) {
      if (l.Genre != GProfesseur || !Rencontre(l.Semaines, w)) continue;
      const std::uint32_t occurrence = OccurrenceAnnee(c, l);
      // Rows are keyed by teacher and occurrence: a teacher linked twice to a course has two rows,
      // while his first links in several courses share one.
      TLignePrecision* ligne = Ligne(l.Ressource, occurrence);
      if (!ligne) {
        TLignePrecision n;
        n.Professeur = l.Ressource;
        n.Occurrence = occurrence;
        n.Alternance = n.Ponderation = Vierge;
        t.Lignes.push_back(std::move(n));
        // Taken after push_back, which may have moved the rows in memory.
        ligne = &t.Lignes.back();
      }
      Fusionner(*ligne, l);
      std::vector<std::pair<std::uint8_t, std::uint32_t>> vus;
      for (const TLienLu& x : c.Liens) {
        if (x.Genre == GProfesseur || !Rencontre(x.Semaines, affichage)) continue;
        const auto cle = std::make_pair(x.Genre, x.Ressource);
        // A resource linked twice to the same course counts once for it, so Nombre is a number of
        // courses and not of links.
        if (std::find(vus.begin(), vus.end(), cle) != vus.end()) continue;
        vus.push_back(cle);
        TCellulePrecision* cellule = nullptr;
        for (TCellulePrecision& k : ligne->Cellules)
          if (k.Genre == x.Genre && k.Ressource == x.Ressource) cellule = &k;
        if (!cellule) {
          ligne->Cellules.push_back({x.Genre, x.Ressource, 0, 0});
          cellule = &ligne->Cellules.back();
        }
        ++cellule->Nombre;
        const TPrecisionLue* p = PrecisionSur(l, x.Genre, x.Ressource);
        // Nombre counts the courses where the row could have the resource, Avec those where it
        // does: class 9 in three courses and excluded in one reads 2 of 3. For a room, Avec adds
        // up the occurrences given.
        if (x.Genre == GSalle) cellule->Avec += p ? p->Nombre : 0;
        else if (!p) ++cellule->Avec;
      }
    }
  }
  // Teachers, then resources, in name order.
  for (TLignePrecision& l : t.Lignes) {
    if (l.Alternance == Vierge) l.Alternance = -1;
    if (l.Ponderation == Vierge) l.Ponderation = -1;
    std::stable_sort(l.Cellules.begin(), l.Cellules.end(),
                     [](const TCellulePrecision& a, const TCellulePrecision& b) {
                       if (a.Genre != b.Genre) return a.Genre < b.Genre;
                       const std::string na = Nom(a.Genre, a.Ressource), nb = Nom(b.Genre, b.Ressource);
                       // Numbers break the tie between equal names, so the order is the same at
                       // each rebuild.
                       return na != nb ? na < nb : a.Ressource < b.Ressource;
                     });
  }
  std::stable_sort(t.Lignes.begin(), t.Lignes.end(),
                   [](const TLignePrecision& a, const TLignePrecision& b) {
                     const std::string na = Nom(GProfesseur, a.Professeur),
                                       nb = Nom(GProfesseur, b.Professeur);
                     if (na != nb) return na < nb;
                     if (a.Professeur != b.Professeur) return a.Professeur < b.Professeur;
                     return a.Occurrence < b.Occurrence;
                   });
}

void LibererTablePrecisions() { Table() = TTable{}; }
// This is the live table: a change or a new preparation refills it, so no reference to a row or
// cell should be held across one.
const std::vector<TLignePrecision>& LignesPrecisions() { return Table().Lignes; }
const std::vector<std::uint32_t>& CoursDeLaTable() { return Table().Cours; }

std::string TexteMatieresLigne(const TLignePrecision& l) {
  // Matieres receives the subjects set on the links themselves, so the text is empty for a row
  // that simply follows its courses.
  std::string t;
  for (const std::uint32_t m : l.Matieres) {
    if (!t.empty()) t += ", ";
    t += std::string(WinMatiere::LibelleMatiere(m));
  }
  return t;
}

std::string TexteRessourcesLigne(const TLignePrecision& l, std::uint8_t genre) {
  std::string t;
  for (const TCellulePrecision& c : l.Cellules) {
    // A resource the row has in some of the courses is listed like one it has in all of them.
    if (c.Genre != genre || c.Avec == 0) continue;
    if (!t.empty()) t += ", ";
    t += Nom(genre, c.Ressource);
  }
  return t;
}

std::string TexteAlternanceLigne(const TLignePrecision& l) {
  TAlternance a{};
  // -1 (none) and -2 (links that differ) both give an empty text, as does a number without a
  // record. Otherwise a Numerateur of 1 against a DenominateurAlternance of 2 gives 1/2.
  if (l.Alternance <= 0 || !WinAlternance::Unite().CopierArticle(static_cast<std::uint32_t>(l.Alternance), &a))
    return "";
  // Its weeks against the base's cycle.
  return std::to_string(a.Numerateur) + "/" +
         std::to_string(WinPreference::InfosBaseCourante().DenominateurAlternance);
}

std::string TextePonderationLigne(const TLignePrecision& l) {
  if (l.Ponderation <= 0) return "";
  return WinPonderation::TextePonderation(static_cast<std::uint32_t>(l.Ponderation));
}

void BasculerCellule(std::size_t ligne, std::uint8_t genre, std::uint32_t ressource) {
  if (ligne >= Table().Lignes.size()) return;
  // A copy of the row, so that c does not point into a table that is about to be refilled.
  const TLignePrecision l = Table().Lignes[ligne];
  const TCellulePrecision* c = Cellule(l, genre, ressource);
  if (!c) return;
  // A partial cell is completed, not emptied: a class at 2 of 3 is given everywhere, and taken
  // away everywhere by the next toggle.
  const bool pleine = c->Avec == c->Nombre;
  {
    // The guards live in an inner block, so the positions are back in place before the table is
    // built again.
    TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite()),
        gardePrecisions(WinPrecision::Unite());
    if (genre == GSalle) ChangerSalle(!pleine, ressource, l.Professeur, l.Occurrence);
    else ChangerRessource(!pleine, genre, ressource, l.Professeur, l.Occurrence);
  }
  Reconstruire();
}

void AppliquerChoixLigne(std::size_t ligne, std::uint8_t genre,
                         const std::vector<std::uint32_t>& choix) {
  if (ligne >= Table().Lignes.size()) return;
  const std::uint32_t professeur = Table().Lignes[ligne].Professeur,
                      occurrence = Table().Lignes[ligne].Occurrence;
  // The row's resources are listed before anything changes, because each toggle rebuilds the cells
  // they come from.
  std::vector<std::uint32_t> ressources;
  for (const TCellulePrecision& c : Table().Lignes[ligne].Cellules)
    if (c.Genre == genre) ressources.push_back(c.Ressource);
  // Finds a row again by teacher and occurrence after a rebuild; the table's size means that it is
  // gone.
  const auto indice = [&](std::uint32_t p, std::uint32_t o) -> std::size_t {
    for (std::size_t i = 0; i < Table().Lignes.size(); ++i)
      if (Table().Lignes[i].Professeur == p && Table().Lignes[i].Occurrence == o) return i;
    return Table().Lignes.size();
  };
  for (const std::uint32_t r : ressources) {
    const bool choisi = std::find(choix.begin(), choix.end(), r) != choix.end();
    if (choisi && (genre == GGroupe || genre == GPartie)) {
      // Groups and parts go to one teacher row only.
      std::vector<std::pair<std::uint32_t, std::uint32_t>> autres;
      // The other holders are noted as teacher and occurrence pairs, since indexes and pointers do
      // not outlast the first toggle.
      for (const TLignePrecision& l : Table().Lignes)
        if (!(l.Professeur == professeur && l.Occurrence == occurrence))
          if (const TCellulePrecision* c = Cellule(l, genre, r); c && c->Avec != 0)
            autres.emplace_back(l.Professeur, l.Occurrence);
      for (const auto& [p, o] : autres) {
        const std::size_t i = indice(p, o);
        if (i >= Table().Lignes.size()) continue;
        const TCellulePrecision* c = Cellule(Table().Lignes[i], genre, r);
        // Taken away: a full cell toggles away; a partial one is emptied.
        while (c && c->Avec != 0) {
          const bool pleine = c->Avec == c->Nombre;
          BasculerCellule(i, genre, r);
          if (!pleine) BasculerCellule(i, genre, r);
          const std::size_t j = indice(p, o);
          c = j < Table().Lignes.size() ? Cellule(Table().Lignes[j], genre, r) : nullptr;
          if (c && c->Avec != 0 && c->Avec == c->Nombre) continue;
          break;
        }
      }
    }
    const std::size_t i = indice(professeur, occurrence);
    if (i >= Table().Lignes.size()) return;
    const TCellulePrecision* c = Cellule(Table().Lignes[i], genre, r);
    if (!c) continue;
    // One toggle completes a cell, whether empty or partial. A cell that already agrees with the
    // choice must not be toggled, as that would turn it to the opposite state.
    if (choisi && c->Avec != c->Nombre) {
      BasculerCellule(i, genre, r);
    } else if (!choisi && c->Avec != 0) {
      // A partial cell is first given whole, then taken away.
      if (c->Avec != c->Nombre) BasculerCellule(i, genre, r);
      // The first toggle may have rebuilt the table, so the row and the cell are looked up again
      // instead of using c.
      const std::size_t j = indice(professeur, occurrence);
      if (j < Table().Lignes.size())
        if (const TCellulePrecision* d = Cellule(Table().Lignes[j], genre, r); d && d->Avec != 0)
          BasculerCellule(j, genre, r);
    }
  }
}

namespace {

// The row's link in each course of the table made current and given to
// `ecrire` with its course; the table read again after.
void EcrireLiensLigne(std::size_t ligne,
                      const std::function<void(const TCoursLu&, const TLienLu&)>& ecrire) {
  if (ligne >= Table().Lignes.size()) return;
  // Copied because the row's key is needed for every course of the loop.
  const TLignePrecision l = Table().Lignes[ligne];
  {
    TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite());
    for (const std::uint32_t numero : Table().Cours) {
      TCoursLu c;
      if (!c.Lire(numero)) continue;
      const TLienLu* lien = LienOccurrence(c, l.Professeur, l.Occurrence);
      // AllerA makes the link current, which the writers count on: they call the functions that
      // change the current relation. A course without that occurrence is passed over.
      if (lien && RCR::Unite().AllerA(lien->Numero)) ecrire(c, *lien);
    }
  }
  UniteTable::SignalerBaseModifiee();
  Reconstruire();
}

}  // namespace

void DefinirNomGroupeLigne(std::size_t ligne, const std::string& nom) {
  // Cut before the comparison, so two long names with the same first 16 characters count as the
  // same name.
  const std::string texte = nom.substr(0, 16);
  EcrireLiensLigne(ligne, [&texte](const TCoursLu& c, const TLienLu& lien) {
    // A name already on another teacher link of the course is not written a second time, and the
    // link keeps its old one. An empty name is written in any case, since it erases. The address
    // test works because lien is an element of c.Liens.
    const bool deja = std::any_of(c.Liens.begin(), c.Liens.end(), [&](const TLienLu& x) {
      return x.Genre == GProfesseur && &x != &lien && x.NomGroupe == texte;
    });
    if (texte.empty() || !deja) RCR::ModifierNomGroupeRelationCourante(texte);
  });
}

void DefinirMatiereLigne(std::size_t ligne, std::uint32_t matiere) {
  // 0 becomes the default subject, which MatierePropre reads as no subject of its own.
  if (matiere == 0) matiere = MatiereParDefaut();
  EcrireLiensLigne(ligne, [matiere](const TCoursLu&, const TLienLu&) {
    RCR::ModifierMatiereRelationCourante(matiere);
  });
}

void DefinirAlternanceLigne(std::size_t ligne, std::uint32_t alternance) {
  if (alternance == 0) alternance = WinAlternance::NumeroAlternanceParDefaut();
  // A change of alternation or weighting marks the teacher, one of subject does not. The mark is
  // made before the write, which refills the rows.
  if (ligne < Table().Lignes.size())
    WinMAJRessource::MarquerRessource(GProfesseur, Table().Lignes[ligne].Professeur);
  EcrireLiensLigne(ligne, [alternance](const TCoursLu&, const TLienLu&) {
    RCR::ModifierAlternanceRelationCourante(alternance);
  });
}

void DefinirPonderationLigne(std::size_t ligne, std::uint32_t ponderation) {
  if (ligne < Table().Lignes.size())
    WinMAJRessource::MarquerRessource(GProfesseur, Table().Lignes[ligne].Professeur);
  // 0 takes the weighting away, since a link with 0 follows its course.
  EcrireLiensLigne(ligne, [ponderation](const TCoursLu&, const TLienLu&) {
    RCR::ModifierPonderationRelationCourante(ponderation);
  });
}

namespace {

// A séance's own value of the kind the précisions carry to its parent.
enum class TValeurSeance : std::uint8_t { Matiere, Alternance, Ponderation };

std::uint32_t ValeurSeance(const TCours& c, TValeurSeance v) {
  switch (v) {
    case TValeurSeance::Matiere: return c.Matiere;
    case TValeurSeance::Alternance: return c.Alternance;
    case TValeurSeance::Ponderation: return c.Ponderation;
  }
  return 0;
}

bool ValeursDesSeancesDifferent(TValeurSeance v) {
  const std::uint32_t seance = C::Unite().NumeroCourant();
  TCours s{};
  // Works on the current course and answers false for one that is no child. The course is also
  // among its parent's children, where it compares equal to itself.
  if (seance == 0 || !C::Unite().CopierArticle(seance, &s) || s.Parente != C::CoursFils) return false;
  for (std::uint32_t fils : WinRelationCours::CoursFils(s.CoursPere)) {
    TCours f{};
    if (C::Unite().CopierArticle(fils, &f) && ValeurSeance(f, v) != ValeurSeance(s, v)) return true;
  }
  return false;
}

void ReporterSurLeCoursPere(TValeurSeance v) {
  const std::uint32_t seance = C::Unite().NumeroCourant();
  TCours s{};
  if (seance == 0 || !C::Unite().CopierArticle(seance, &s) || s.Parente != C::CoursFils) return;
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite());
  const std::uint32_t valeur = ValeurSeance(s, v);
  // The parent's links are matched by teacher: those of the teachers this séance shares with its
  // parent take the value, and the links of the parent's other teachers keep theirs.
  std::vector<std::uint32_t> professeurs;
  for (std::uint32_t n : RCR::RelationsDuCours(seance, GProfesseur))
    professeurs.push_back(RCR::Unite().Valeur(n, &TRelationCoursRessource::Ressource));
  for (std::uint32_t n : RCR::RelationsDuCours(s.CoursPere, GProfesseur)) {
    const std::uint32_t professeur = RCR::Unite().Valeur(n, &TRelationCoursRessource::Ressource);
    if (std::find(professeurs.begin(), professeurs.end(), professeur) == professeurs.end()) continue;
    switch (v) {
      case TValeurSeance::Matiere: RCR::ModifierMatiereRelation(n, valeur); break;
      case TValeurSeance::Alternance: RCR::ModifierAlternanceRelation(n, valeur); break;
      case TValeurSeance::Ponderation: RCR::ModifierPonderationRelation(n, valeur); break;
    }
    // As in the table's setters, the teacher is marked for an alternation or a weighting and not
    // for a subject.
    if (v != TValeurSeance::Matiere) WinMAJRessource::MarquerRessource(GProfesseur, professeur);
  }
}

// The parent's links of the current séance's teachers (none for a course
// that is no séance), with the parent.
std::vector<std::uint32_t> LiensDesProfesseursDansLePere(std::uint32_t& pere) {
  const std::uint32_t seance = C::Unite().NumeroCourant();
  TCours s{};
  // Set to 0 first, so a caller can tell a course that is no séance from a parent where none of
  // the teachers is found.
  pere = 0;
  if (seance == 0 || !C::Unite().CopierArticle(seance, &s) || s.Parente != C::CoursFils) return {};
  pere = s.CoursPere;
  std::vector<std::uint32_t> professeurs;
  for (std::uint32_t n : RCR::RelationsDuCours(seance, GProfesseur))
    professeurs.push_back(RCR::Unite().Valeur(n, &TRelationCoursRessource::Ressource));
  std::vector<std::uint32_t> liens;
  for (std::uint32_t n : RCR::RelationsDuCours(pere, GProfesseur))
    if (std::find(professeurs.begin(), professeurs.end(),
                  RCR::Unite().Valeur(n, &TRelationCoursRessource::Ressource)) != professeurs.end())
      liens.push_back(n);
  return liens;
}

}  // namespace

bool PrecisionSalleConcernee(std::uint32_t salle, bool ajout) {
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite()),
      gardePrecisions(WinPrecision::Unite());
  std::uint32_t pere = 0;
  const std::vector<std::uint32_t> liens = LiensDesProfesseursDansLePere(pere);
  if (pere == 0 || salle == 0) return false;
  // A removal matters when one of the séance's teachers has this room by a precision in the
  // parent.
  if (!ajout) {
    for (std::uint32_t lien : liens)
      if (WinPrecision::ExistePrecision(lien, GSalle, salle)) return true;
    return false;
  }
  // For an addition, the question is whether the parent already shares out its rooms. Once it
  // does, with several teachers, AlgorithmeProfesseur gives no room to a teacher who has no room
  // precision, so the new room needs one to show.
  for (std::uint32_t n : RCR::RelationsDuCours(pere, GSalle))
    if (!WinPrecision::PrecisionsDe(pere, GSalle, RCR::Unite().Valeur(n, &TRelationCoursRessource::Ressource))
             .empty())
      return true;
  return false;
}

void EcrirePrecisionSalle(std::uint32_t salle, bool ajout) {
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite());
  std::uint32_t pere = 0;
  const std::vector<std::uint32_t> liens = LiensDesProfesseursDansLePere(pere);
  if (pere == 0 || salle == 0) return;
  bool change = false;
  for (std::uint32_t lien : liens) {
    // Besides answering, this call makes the precision found current, and the removal below reads
    // that number; the test must stay just before it.
    const bool existe = WinPrecision::ExistePrecision(lien, GSalle, salle);
    if (ajout && !existe)
      change |= WinPrecision::CreerPrecision(
          lien, pere, RCR::Unite().Valeur(lien, &TRelationCoursRessource::Ressource), salle, GSalle);
    else if (!ajout && existe)
      change |= WinPrecision::SupprimerPrecision(WinPrecision::Unite().NumeroCourant());
  }
  // Signalled once for all the links, and not when each of them was already as asked.
  if (change) UniteTable::SignalerBaseModifiee();
}

bool MatieresDesSeancesDifferent() { return ValeursDesSeancesDifferent(TValeurSeance::Matiere); }
bool AlternancesDesSeancesDifferent() {
  return ValeursDesSeancesDifferent(TValeurSeance::Alternance);
}
bool PonderationsDesSeancesDifferent() {
  return ValeursDesSeancesDifferent(TValeurSeance::Ponderation);
}
void ReporterMatiereSurLeCoursPere() { ReporterSurLeCoursPere(TValeurSeance::Matiere); }
void ReporterAlternanceSurLeCoursPere() { ReporterSurLeCoursPere(TValeurSeance::Alternance); }
void ReporterPonderationSurLeCoursPere() { ReporterSurLeCoursPere(TValeurSeance::Ponderation); }

bool SeancesIncompatibles(std::uint32_t pere) {
  TCours p{};
  if (!C::Unite().CopierArticle(pere, &p) || p.Parente != C::CoursPereDeFils) return false;
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite());
  const TSemaines annee = TSemaines::Intervalle(1, 52);
  // What the first séance of each teacher has.
  struct TPremiere {
    std::uint32_t Professeur = 0, Matiere = 0, Ponderation = 0;
    std::vector<std::uint32_t> Salles;
  };
  std::vector<TPremiere> premieres;
  for (const std::uint32_t fils : WinRelationCours::CoursFils(pere)) {
    TCoursLu f;
    if (!f.Lire(fils)) continue;
    TPremiere s;
    s.Matiere = f.K.Matiere;
    s.Ponderation = f.K.Ponderation;
    // The first teacher link met stands for the séance. Without a teacher the number stays 0, so
    // such séances are compared with each other.
    for (const TLienLu& x : f.Liens)
      if (x.Genre == GProfesseur && Rencontre(x.Semaines, annee)) {
        s.Professeur = x.Ressource;
        break;
      }
    const TSemaines ouvertes = C::SemainesOuvertesCours(fils);
    for (const TLienLu& x : f.Liens)
      if (x.Genre == GSalle && Rencontre(x.Semaines, ouvertes)) Ajouter(s.Salles, x.Ressource);
    const auto premiere = std::find_if(premieres.begin(), premieres.end(), [&](const TPremiere& x) {
      return x.Professeur == s.Professeur;
    });
    if (premiere == premieres.end()) {
      premieres.push_back(std::move(s));
      continue;
    }
    // Each séance is compared with the first of the same teacher. Two séances in rooms 10 and 12
    // differ, while the order of the room links plays no part, as both lists are sorted.
    if (premiere->Matiere != s.Matiere || premiere->Ponderation != s.Ponderation ||
        premiere->Salles != s.Salles)
      return true;
  }
  return false;
}

bool SeancesReconductibles(std::uint32_t cours) {
  TCours k{};
  if (!C::Unite().CopierArticle(cours, &k) || k.Parente != C::CoursPereDeFils) return false;
  // The top bit is not part of the mode and is masked out before comparing.
  const std::uint8_t mode = k.ModeRepartition & 0x7F;
  if (mode != WinRepar::ModeQUnProf && mode != WinRepar::ModeAUnProf) return false;
  if (SeancesIncompatibles(cours)) return false;
  TGardePosition gardeCours(C::Unite());
  // ModeRepartitionPossible is given no course and works on the current one, so the move has to
  // come first.
  if (!C::AllerAuCours(cours) || !WinRepar::ModeRepartitionPossible(mode)) return false;
  // A split of the course made aside and compared with its séances; the
  // comparison leaves nothing behind.
  return WinRepar::DistributionConforme();
}

void AffecterMatieresPreferees() {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> lignes;
  for (const TLignePrecision& l : Table().Lignes) lignes.emplace_back(l.Professeur, l.Occurrence);
  // The table is read again after each row: each row is found anew.
  for (const auto& [professeur, occurrence] : lignes) {
    const std::uint32_t matiere = WinProfesseur::Unite().Valeur(professeur, &TProfesseur::Matiere);
    if (!MatierePropre(matiere)) continue;
    const auto& t = Table().Lignes;
    for (std::size_t i = 0; i < t.size(); ++i)
      if (t[i].Professeur == professeur && t[i].Occurrence == occurrence) {
        DefinirMatiereLigne(i, matiere);
        // t is the live table, just rebuilt by the call above, so the search ends here instead of
        // reading on.
        break;
      }
  }
}

void RetirerToutesLesRessources(const std::vector<std::uint32_t>& cours) {
  // Takes over the shared table and frees it at the end, so a caller that was showing one has to
  // prepare it again. The empty choice asks for each resource to leave the row, and the number of
  // rows is read at each turn because of the rebuilds.
  PreparerTablePrecisions(cours);
  for (std::size_t i = 0; i < Table().Lignes.size(); ++i)
    for (std::uint8_t g = GGroupe; g <= GSalle; ++g) AppliquerChoixLigne(i, g, {});
  LibererTablePrecisions();
}

std::uint8_t ComposanteViaGroupe(std::uint8_t genre, std::uint32_t ressource,
                                 const std::vector<std::uint32_t>& cours, const TSemaines& semaines,
                                 std::uint32_t& groupe) {
  groupe = 0;
  // Classes and parts are the genres that can come through a group; another resource is answered
  // as direct without reading the courses, even an empty list of them.
  if (genre != GClasse && genre != GPartie) return 1;
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite());
  // Bit 1 means that some course has the resource directly, bit 2 that some course has it through
  // a group, and 0 that no course has it. Courses that all reach it through group 20 give 2 and
  // group 20; one more that has it directly gives 3 and no group.
  std::uint8_t drapeaux = 0;
  for (const std::uint32_t numero : cours) {
    TCoursLu c;
    if (!c.Lire(numero)) continue;
    const TLienLu* lien = c.Nieme(genre, ressource, 1, semaines);
    if (!lien) continue;
    const std::vector<std::uint32_t> groupes =
        GroupesContenant(c, genre, ressource, semaines * lien->Semaines);
    if (groupes.empty()) {
      drapeaux |= 1;
      groupe = 0;
    }
    for (const std::uint32_t g : groupes) {
      // The group is taken once, from the first one met. After 20 then 21 it falls to 0, and the
      // test on bit 2 keeps a later 20 from setting it again.
      if (groupe == 0 && (drapeaux & 1) == 0 && (drapeaux & 2) == 0) groupe = g;
      else if (groupe != g) groupe = 0;
      drapeaux |= 2;
    }
    if (drapeaux == 3) break;
  }
  if (drapeaux == 3) groupe = 0;
  return drapeaux;
}

std::uint8_t GenresPresents(const std::vector<std::uint32_t>& cours) {
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite());
  // One bit for each genre, whatever the weeks of the links: teachers and rooms alone give 1 + 16
  // = 17.
  std::uint8_t bits = 0;
  for (const std::uint32_t numero : cours) {
    TCoursLu c;
    if (!c.Lire(numero)) continue;
    for (const TLienLu& l : c.Liens)
      if (l.Genre <= GSalle) bits = static_cast<std::uint8_t>(bits | (1u << l.Genre));
  }
  return bits;
}

void ReinitialiserPrecisionsDuCours(std::uint32_t cours) {
  if (!C::ExisteCours(cours)) return;
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite()),
      gardePrecisions(WinPrecision::Unite());
  // The numbers are gathered first, so that nothing is deleted inside the walk over the same
  // precisions.
  std::vector<std::uint32_t> precisions;
  WinPrecision::ParcourirPrecisionsDuCours(
      cours,
      [&precisions](void*) {
        precisions.push_back(WinPrecision::Unite().NumeroCourant());
        return false;
      },
      nullptr);
  for (const std::uint32_t p : precisions) WinPrecision::SupprimerPrecision(p);
  for (const std::uint32_t lien : RCR::RelationsDuCours(cours)) {
    if (!RCR::Unite().AllerA(lien)) continue;
    // These three values read as nothing of its own, so the link follows its course again. They
    // are written on the links of all genres, and the group name is not touched.
    RCR::ModifierAlternanceRelationCourante(WinAlternance::NumeroAlternanceParDefaut());
    RCR::ModifierPonderationRelationCourante(0);
    RCR::ModifierMatiereRelationCourante(WinMatiere::NumeroMatiereParDefaut());
  }
}

void ReporterPrecisionsCours(const std::vector<std::uint32_t>& sources) {
  // The current course is the one that receives. Its number is kept because the work below moves
  // the position, which is put back at the end.
  const std::uint32_t nouveau = C::Unite().NumeroCourant();
  if (nouveau == 0) return;
  const TSemaines annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The old ties go before the course is read into n, so they do not mix with what the sources
  // give.
  RetirerToutesLesRessources({nouveau});
  TCoursLu n;
  if (!n.Lire(nouveau)) return;
  std::vector<std::uint32_t> professeurs, partiesDuCours;
  for (const TLienLu& l : n.Liens) {
    if (l.Genre == GProfesseur) Ajouter(professeurs, l.Ressource);
    if (l.Genre == GPartie) Ajouter(partiesDuCours, l.Ressource);
  }
  const auto classeDe = [](std::uint32_t partie) {
    return WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Classe);
  };
  for (const std::uint32_t t : professeurs) {
    std::vector<std::uint32_t> classes, parties, salles;
    std::uint32_t matiere = 0, ponderation = 0, alternance = 0;
    bool avecAlternance = false, avecNom = false;
    std::string nom;
    // A class takes the place of its parts; a part joins its class's
    // related part as the class.
    const auto ajouterClasse = [&](std::uint32_t classe) {
      Ajouter(classes, classe);
      std::erase_if(parties, [&](std::uint32_t p) { return classeDe(p) == classe; });
    };
    const auto ajouterPartie = [&](std::uint32_t partie) {
      const std::uint32_t classe = classeDe(partie);
      // A part whose class is already chosen adds nothing. The search needs the sorted order that
      // Ajouter keeps.
      if (std::binary_search(classes.begin(), classes.end(), classe)) return;
      for (const std::uint32_t p : parties)
        if (WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(p, partie)) {
          // This call erases from the list the loop is walking, so the return must follow at once.
          // With related parts 51 and 52 of class 5, adding 52 after 51 leaves class 5 and no
          // part.
          ajouterClasse(classe);
          return;
        }
      Ajouter(parties, partie);
    };
    for (const std::uint32_t source : sources) {
      TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite());
      if (!RCR::RessourceConcerneeParCours(GProfesseur, t, source, annee, false, false, false, true))
        continue;
      TListesRessources r;
      RessourcesAssociees(tiaClasses, source, t, GProfesseur, annee, r);
      // Groups are broken down into their components, since the choices applied to the new course
      // below are made of classes, parts and rooms.
      for (const std::uint32_t g : r.Ressources[GGroupe])
        for (const auto& [genre, numero] : Composantes(g)) {
          if (genre == GClasse) ajouterClasse(numero);
          else if (genre == GPartie) ajouterPartie(numero);
        }
      for (const std::uint32_t c : r.Ressources[GClasse]) ajouterClasse(c);
      for (const std::uint32_t p : r.Ressources[GPartie]) ajouterPartie(p);
      RessourcesAssociees(tiaSalles, source, t, GProfesseur, annee, r);
      for (const std::uint32_t s : r.Ressources[GSalle]) Ajouter(salles, s);
      // The first source that gives a subject sets it, so the order of the sources matters.
      // Weighting, alternation and group name work the same way.
      if (matiere == 0) {
        RessourcesAssociees(tiaMatiere, source, t, GProfesseur, annee, r);
        if (!r.Matieres.empty()) matiere = r.Matieres.front();
      }
      if (ponderation == 0) {
        RessourcesAssociees(tiaPonderation, source, t, GProfesseur, annee, r);
        if (!r.Ponderations.empty()) ponderation = r.Ponderations.front();
      }
      // A flag and not the number tells that a source has answered, so the first source's
      // alternation is kept even when it is the default one.
      if (!avecAlternance && RCR::AllerALaNiemeRelationRessourceCours(GProfesseur, t, source, 1, annee)) {
        alternance = RCR::AlternanceDeLaRelationCourante();
        avecAlternance = true;
      }
      // The text is asked without naming a course, so the source must be made current first.
      if (!avecNom && C::AllerAuCours(source)) {
        nom = WinAffMatiere::TexteGroupeAGenererCours(annee);
        avecNom = !nom.empty();
      }
    }
    {
      TGardePosition gardeLiens(RCR::Unite());
      if (const TLienLu* l = n.Nieme(GProfesseur, t, 1, annee); l && RCR::Unite().AllerA(l->Numero)) {
        if (matiere != 0) RCR::ModifierMatiereRelationCourante(matiere);
        // An alternation or weighting equal to the new course's is not written, which leaves the
        // link to follow the course. The group name further down is written even when empty.
        if (avecAlternance && alternance != n.K.Alternance) RCR::ModifierAlternanceRelationCourante(alternance);
        if (ponderation != 0 && ponderation != n.K.Ponderation)
          RCR::ModifierPonderationRelationCourante(ponderation);
        RCR::ModifierNomGroupeRelationCourante(nom.substr(0, 16));
      }
    }
    // A part the new course lacks is given as its class.
    for (const std::uint32_t p : std::vector<std::uint32_t>(parties))
      if (!std::binary_search(partiesDuCours.begin(), partiesDuCours.end(), p)) {
        // The loop runs over a copy because this erase and the one in ajouterClasse both change
        // parties.
        std::erase(parties, p);
        ajouterClasse(classeDe(p));
      }
    PreparerTablePrecisions({nouveau});
    const auto& lignes = Table().Lignes;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      // The teacher's first occurrence receives everything. The index holds over the three calls,
      // since precisions change neither which rows the course has nor their order.
      if (lignes[i].Professeur != t || lignes[i].Occurrence != 1) continue;
      AppliquerChoixLigne(i, GClasse, classes);
      AppliquerChoixLigne(i, GPartie, parties);
      AppliquerChoixLigne(i, GSalle, salles);
      break;
    }
  }
  LibererTablePrecisions();
  C::Unite().AllerA(nouveau);
}

// ---- The distribution-mode boxes

namespace {

// The course order's criterion of the distribution mode.
constexpr std::uint8_t ColonneTriModeRepartition = 9;

std::uint8_t ModeDuCours(std::uint32_t c) {
  // The mask leaves out the top bit, so the result compares directly with the WinRepar modes.
  return static_cast<std::uint8_t>(WinCours::Unite().Valeur(c, &TCours::ModeRepartition) & 0x7F);
}

// The mode written on the current course c, its sort keys following when
// the course order uses the mode.
bool EcrireMode(std::uint32_t c, std::uint8_t mode) {
  if (!WinCours::AllerAuCours(c) || !WinCours::ModifierModeRepartitionCoursCourant(mode))
    return false;
  const auto& criteres = WinTri::Etat().ColonnesCours;
  // Bit 2 stands for the first sort criterion and 4 for the second, so a mode used in both gives
  // 6. Without this step the course order would keep the keys of the old mode.
  std::uint8_t drapeaux = 0;
  if (criteres[0] == ColonneTriModeRepartition) drapeaux |= 2;
  if (criteres[1] == ColonneTriModeRepartition) drapeaux |= 4;
  if (drapeaux != 0) WinTri::CalculerClesTriCours(drapeaux);
  return true;
}

}  // namespace

std::uint8_t ModeAffiche(std::uint8_t mode, bool plusieurs) {
  mode &= 0x7F;
  // In a set of courses, ModeAUnProf and ModeQUnProf show in the boxes of ModeAlterne and
  // ModeSimpleQ; a course alone shows its exact mode.
  if (plusieurs && mode == WinRepar::ModeAUnProf) return WinRepar::ModeAlterne;
  if (plusieurs && mode == WinRepar::ModeQUnProf) return WinRepar::ModeSimpleQ;
  return mode;
}

std::array<std::uint8_t, 8> EtatsCasesModes(const std::vector<std::uint32_t>& cours,
                                            bool personnalise) {
  std::array<std::uint8_t, 8> etats{};
  if (personnalise) {
    etats[WinRepar::ModePersonnalise] = CaseCochee;
    return etats;
  }
  const bool plusieurs = cours.size() > 1;
  for (const std::uint32_t c : cours) {
    const std::uint8_t m = ModeAffiche(ModeDuCours(c), plusieurs);
    // Boxes are greyed first, and one that stays alone is checked at the end. Courses in
    // ModeAUnProf and ModeAlterne both show as ModeAlterne, whose box ends checked. A mode past
    // the eight boxes is passed over.
    if (m < etats.size()) etats[m] = CaseGrisee;
  }
  // A single mode shown by every course is checked.
  if (std::count(etats.begin(), etats.end(), CaseGrisee) == 1)
    std::replace(etats.begin(), etats.end(), CaseGrisee, CaseCochee);
  return etats;
}

std::array<bool, 8> CasesModesVisibles(const std::vector<std::uint32_t>& cours) {
  std::array<bool, 8> visibles{};
  // For several courses the boxes show without asking whether each mode is possible;
  // ChoisirModeRepartition tests that course by course.
  if (cours.size() > 1) {
    for (std::uint8_t m = 0; m <= WinRepar::ModeAlterneQ; ++m) visibles[m] = true;
    return visibles;
  }
  visibles[WinRepar::ModePersonnalise] = true;
  // The modes possible are asked of the current course, so it must be reached first. Without a
  // course, the box of ModePersonnalise is the one that shows.
  if (cours.empty() || !WinCours::AllerAuCours(cours[0])) return visibles;
  for (std::uint8_t m = 0; m < visibles.size(); ++m)
    if (m != WinRepar::ModePersonnalise) visibles[m] = WinRepar::ModeRepartitionPossible(m);
  // The course's own mode stays in sight, so that it can be taken away.
  const std::uint8_t propre = ModeDuCours(cours[0]);
  if (propre < visibles.size()) visibles[propre] = true;
  return visibles;
}

std::vector<std::uint32_t> ChoisirModeRepartition(const std::vector<std::uint32_t>& cours,
                                                  std::uint8_t caseMode, bool cochee,
                                                  bool etaitGrisee) {
  std::vector<std::uint32_t> modifies;
  if (cours.empty()) return modifies;
  const bool plusieurs = cours.size() > 1;
  // Worked out before any write, and on the modes as shown, because the last loop changes them.
  bool identiques = true;
  for (const std::uint32_t c : cours)
    identiques = identiques && ModeAffiche(ModeDuCours(c), plusieurs) ==
                                   ModeAffiche(ModeDuCours(cours[0]), plusieurs);
  // The forced flag is dropped on all the courses, including those the last loop passes over.
  for (const std::uint32_t c : cours)
    if (WinCours::AllerAuCours(c) &&
        WinCours::Unite().Valeur(c, &TCours::PersonnaliseForce))
      WinCours::ModifierPersonnaliseForceCoursCourant(false);
  // A box sets its mode when it goes from empty to checked; unchecking it or clicking a grey one
  // means ModeAucun.
  const std::uint8_t m = cochee && !etaitGrisee ? caseMode : WinRepar::ModeAucun;
  // The fallback is the reverse of ModeAffiche: the box ModeAlterne of a set can also mean
  // ModeAUnProf, which is tried in a course where ModeAlterne is not possible.
  std::uint8_t repli = m;
  if (plusieurs && m == WinRepar::ModeAlterne) repli = WinRepar::ModeAUnProf;
  if (plusieurs && m == WinRepar::ModeSimpleQ) repli = WinRepar::ModeQUnProf;
  for (const std::uint32_t c : cours) {
    if (!WinCours::AllerAuCours(c)) continue;
    const std::uint8_t actuel = ModeDuCours(c);
    if (actuel == WinRepar::ModePersonnalise ||
        WinCours::Unite().Valeur(c, &TCours::Parente) == WinCours::CoursPereDeFils)
      continue;
    std::uint8_t nouveau = actuel;
    // With mixed modes and a grey box, the click touches the courses that show that mode: for
    // ModeAlterne those go to ModeAucun, while one in ModeSimpleQ keeps its mode.
    if (identiques || !etaitGrisee) {
      if (WinRepar::ModeRepartitionPossible(m)) nouveau = m;
      else if (repli != m && WinRepar::ModeRepartitionPossible(repli)) nouveau = repli;
    } else if (ModeAffiche(actuel, plusieurs) == caseMode) {
      nouveau = WinRepar::ModeAucun;
    }
    if (nouveau != actuel && EcrireMode(c, nouveau)) modifies.push_back(c);
  }
  if (!modifies.empty()) UniteTable::SignalerBaseModifiee();
  return modifies;
}

void Initialiser() {
  // Making a course ready for co-teaching resets its precisions.
  C::Services.ReinitialiserPrecisionsCoursCourant = [] {
    ReinitialiserPrecisionsDuCours(C::Unite().NumeroCourant());
  };
  // The grids' blocks, the absences' publication and the sites ask the
  // precisions.
  InfosBlocs::Services.RessourcesAssociees = [](std::uint8_t code, std::uint32_t cours,
                                                std::uint8_t genre, std::uint32_t ressource,
                                                const TSemaines& semaines) {
    TListesRessources r;
    // Genre and resource come in the opposite order to this service's parameters. Both are
    // integers, so a wrong order would compile.
    RessourcesAssociees(code, cours, ressource, genre, semaines, r);
    InfosBlocs::TListesAssociees a;
    for (std::size_t g = 0; g < r.Ressources.size(); ++g) a.Ressources[g] = r.Ressources[g];
    a.Matieres = r.Matieres;
    a.Ponderations = r.Ponderations;
    a.Alternances = r.Alternances;
    a.Sites = r.Sites;
    a.Libelles = r.Libelles;
    return a;
  };
  WinDerniereModifAbsenceCours::Services.RessourcesAssociees =
      [](std::uint8_t genre, std::uint32_t ressource, const TSemaines& semaines) {
        TListesRessources r;
        // The service receives no course and answers for the current one.
        RessourcesAssociees(tiaProfesseurs, C::Unite().NumeroCourant(), ressource, genre, semaines, r);
        return r.Ressources[GProfesseur];
      };
  // The allocation of a room group's courses keeps a class's courses in one
  // room through the classes that go with each link's teacher or room.
  RepartiteurSallesBase::Services.ClassesAssociees =
      [](std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, const TSemaines& semaines) {
        TListesRessources r;
        RessourcesAssociees(tiaClasses, cours, ressource, genre, semaines, r);
        return r.Ressources[GClasse];
      };
  // A link removed by the reshaping of courses takes its own precisions.
  C::ServicesFormes.RetirerPrecisionsRelation = [] {
    // Kept because the current link is set back to it once its precisions are gone.
    const std::uint32_t lien = RCR::Unite().NumeroCourant();
    TGardePosition garde(WinPrecision::Unite());
    // Answering true ends the walk, so it stops as soon as a deletion fails.
    WinPrecision::ParcourirPrecisionsDeRelation(
        lien, [](void*) { return !WinPrecision::SupprimerPrecisionCourante(false); }, nullptr);
    RCR::Unite().AllerA(lien);
  };
  WinSite::Services.SitesAssocies = [](TGenreRessource genre, std::uint32_t numero,
                                       const TSemaines& semaines, TListeNumeros& sites) {
    TListesRessources r;
    RessourcesAssociees(tiaSite, C::Unite().NumeroCourant(), numero,
                        static_cast<std::uint8_t>(genre), semaines, r);
    for (const std::uint32_t s : r.Sites) Traces::InsererTrie(s, sites);
  };
}

void Finaliser() {
  // Undoes Initialiser: each function installed there is emptied here, so one added there needs
  // its line here too.
  LibererTablePrecisions();
  C::ServicesFormes.RetirerPrecisionsRelation = {};
  C::Services.ReinitialiserPrecisionsCoursCourant = {};
  InfosBlocs::Services.RessourcesAssociees = {};
  WinDerniereModifAbsenceCours::Services.RessourcesAssociees = {};
  WinSite::Services.SitesAssocies = {};
  RepartiteurSallesBase::Services.ClassesAssociees = {};
}

}  // namespace zem::WinPreci
