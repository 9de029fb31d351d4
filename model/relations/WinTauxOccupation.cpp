#include "model/relations/WinTauxOccupation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "framework/Times.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/StocksDeTravail.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/Comparai.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/Xi.h"

namespace zem::WinTauxOccupation {

namespace {

using O = TOccupationRessource;

TStockDeTravail& Stock() {
  static TStockDeTravail stock(
      "WinTauxOccupation", sizeof(O),
      {{true,
        {{offsetof(O, GenreRessource), 1, Comparai::ComparaisonCaracteres},
         {offsetof(O, Ressource), 4, Comparai::ComparaisonCardinaux}}}});
  return stock;
}

O* Tampon() { return static_cast<O*>(Stock().Handle()); }

std::uint32_t NumeroCourant(TGenreRessource genre) {
  TUniteTable* u = WinRessource::UniteRessource(genre);
  return u ? u->NumeroCourant() : 0;
}

std::uint32_t IdentRessource(TGenreRessource genre, std::uint32_t numero) {
  TUniteTable* u = WinRessource::UniteRessource(genre);
  return u ? u->Ident(numero) : 0;
}

// The record of the resource made current; false when it has none. A record
// left by a deleted resource whose number another one now holds is zeroed
// for the new one and marked stale, so its figures are computed afresh.
bool Chercher(TGenreRessource genre, std::uint32_t numero) {
  O* o = Tampon();
  if (!o) return false;
  *o = O{};
  o->GenreRessource = OctetDe(genre);
  o->Ressource = numero;
  Xi::Chercher(o, 1);
  if (Xi::Statut != Xi::StatutTrouve) return false;
  const std::uint32_t ident = IdentRessource(genre, numero);
  if (o->IdentRessource != ident) {
    *o = O{};
    o->GenreRessource = OctetDe(genre);
    o->Ressource = numero;
    o->IdentRessource = ident;
    Xi::Modifier(o);
    WinMAJRessource::MarquerRessource(OctetDe(genre), numero);
  }
  return true;
}

// A zeroed record for the resource inserted (current); false when refused.
bool Creer(TGenreRessource genre, std::uint32_t numero) {
  O* o = Tampon();
  *o = O{};
  o->GenreRessource = OctetDe(genre);
  o->Ressource = numero;
  o->IdentRessource = IdentRessource(genre, numero);
  return Xi::Inserer(o);
}

// Seconds to minutes, rounded to the nearest, halves away from zero.
std::int32_t SecondesEnMinutes(std::int64_t secondes) {
  const std::int64_t m = secondes >= 0 ? (secondes + 30) / 60 : -((-secondes + 30) / 60);
  return static_cast<std::int32_t>(m);
}

struct TCalcul {
  std::int64_t Total = 0;
  std::int64_t Pondere = 0;
  std::array<std::int32_t, 52> Hebdo{};
};

// The courses of one visited resource added to the totals.
void AjouterCoursDeLaRessource(TGenreRessource genre, TCalcul& calcul) {
  namespace RCR = WinRelationCoursRessource;
  const bool classe = genre == TGenreRessource::Classe || genre == TGenreRessource::PartieDeClasse;
  RCR::ParcourirCoursDeRessourceCourante(
      OctetDe(genre), WinCours::Enseignement,
      [&](void*) {
        const TCours* c = WinCours::Unite().Tampon();
        if (!c || c->Parente == WinCours::CoursPereDeFils) return false;
        // DureeCoursCourant: seconds over the displayed weeks, by the
        // course's alternation.
        const std::int32_t secondes = WinCours::DureeCoursCourant();
        calcul.Total += secondes;
        calcul.Pondere += WinPonderation::AppliquerPonderationDuCours(false, secondes);
        if (classe && WinCours::EstPlace(c->Etat))
          for (int s = 1; s <= 52; ++s)
            if (c->DomaineCours.Contient(s)) calcul.Hebdo[static_cast<std::size_t>(s - 1)] += c->Duree;
        return false;
      },
      nullptr, false, true, false, TypeDomaineHebdomadaire{});
}

}  // namespace

bool PositionnerOccupation(TGenreRessource genre, std::uint32_t numero) {
  if (!EstGenreRessource(genre) || numero == 0 || !Tampon()) return false;
  if (!Chercher(genre, numero)) {
    if (!Creer(genre, numero)) return false;
    WinMAJRessource::MarquerRessource(OctetDe(genre), numero);
  }
  const bool refait = WinMAJRessource::MettreAJourRessourceDe(genre, numero);
  // The refresh moved the store: its record made current again.
  if (refait) Chercher(genre, numero);
  return refait;
}

bool PositionnerOccupationCourante(TGenreRessource genre) {
  return PositionnerOccupation(genre, NumeroCourant(genre));
}

void CalculerOccupation(TGenreRessource genre) {
  const std::uint32_t numero = NumeroCourant(genre);
  if (!EstGenreRessource(genre) || numero == 0 || !Tampon()) return;
  // The record made when missing, without the mark of a first read: this is
  // the computation that mark would ask for.
  if (!Chercher(genre, numero) && !Creer(genre, numero)) return;
  // A teacher of several occurrences (a pool of people under one name) is
  // occupied by the most courses it holds at one place of the week.
  if (genre == TGenreRessource::Professeur &&
      WinRessource::NombreDOccurencesRessource(genre, numero) > 1) {
    const auto n = static_cast<std::int32_t>(
        MaxCoursSimultanes(genre, numero, WinDomaine::SemainesSelectionnees));
    if (!Chercher(genre, numero)) return;
    Tampon()->Occupation = n;
    Xi::Modifier(Tampon());
    UniteTable::SurLArticle(*WinRessource::UniteRessource(genre), numero, [genre] {
      WinMAJRessource::DemarquerRessourceCourante(genre);
      return true;
    });
    return;
  }
  TCalcul calcul;
  WinParcoursRessource::TLiens liens;
  // A room group is occupied by the courses of the rooms it holds; a part of
  // class by the courses of its class.
  liens.Membres = genre == TGenreRessource::Salle;
  liens.Englobant = genre == TGenreRessource::PartieDeClasse;
  WinParcoursRessource::ParcourirRessourcesLiees(
      genre,
      [&](TInfosRessourceParcourue& infos) {
        AjouterCoursDeLaRessource(infos.Genre, calcul);
        return false;
      },
      nullptr, liens);
  if (!Chercher(genre, numero)) return;
  O* o = Tampon();
  o->Occupation = SecondesEnMinutes(calcul.Total);
  if (genre == TGenreRessource::Professeur) {
    UniteTable::SurLArticle(WinProfesseur::Unite(), numero, [&] {
      TProfesseur* p = WinProfesseur::Unite().Tampon();
      p->OccupationPonderee = SecondesEnMinutes(calcul.Pondere);
      Xi::Modifier(p);
      return true;
    });
    TotauxProfesseursModifies = true;
  } else if (genre == TGenreRessource::Classe || genre == TGenreRessource::PartieDeClasse) {
    o->OccupationHebdo = calcul.Hebdo;
    OccupationClassesModifiee = true;
  }
  Xi::Modifier(o);
  UniteTable::SurLArticle(*WinRessource::UniteRessource(genre), numero, [genre] {
    WinMAJRessource::DemarquerRessourceCourante(genre);
    return true;
  });
}

std::uint32_t MaxCoursSimultanes(TGenreRessource genre, std::uint32_t numero,
                                 const TypeDomaineHebdomadaire& semaines) {
  if (!EstGenreRessource(genre) || numero == 0) return 0;
  TZemAnnuelRessource t;
  t.CompterLesCours();
  t.AjouterRessource(OctetDe(genre), numero, false, semaines, 0, false);
  std::uint32_t maximum = 0;
  for (std::uint32_t k = 1; k <= 52; ++k) {
    if (!semaines.Contient(static_cast<int>(k))) continue;
    for (std::uint32_t p = 0; p < t.Colonnes(); ++p) maximum = std::max(maximum, t.ValeurCellule(k, p));
  }
  return maximum;
}

void CalculerToutesOccupations() {
  for (TGenreRessource g : GenresRessource)
    if (TUniteTable* u = WinRessource::UniteRessource(g))
      u->Parcourir(0, [g] {
        CalculerOccupation(g);
        return false;
      });
}

std::int32_t OccupationRessource(TGenreRessource genre, std::uint32_t numero) {
  if (!EstGenreRessource(genre) || numero == 0 || !Tampon()) return 0;
  PositionnerOccupation(genre, numero);
  return Chercher(genre, numero) ? Tampon()->Occupation : 0;
}

std::int32_t OccupationRessourceCourante(TGenreRessource genre) {
  return OccupationRessource(genre, NumeroCourant(genre));
}

std::string TexteOccupation(TGenreRessource genre, std::uint32_t numero) {
  return TCustomTime::DureeEnChaine(OccupationRessource(genre, numero), false,
                                    !Times::Reglages().SaisieEnMinutes);
}

std::string TexteOccupationCourante(TGenreRessource genre) {
  return TexteOccupation(genre, NumeroCourant(genre));
}

std::array<std::int32_t, 52> OccupationHebdoRessource(TGenreRessource genre,
                                                      std::uint32_t numero) {
  if (!EstGenreRessource(genre) || numero == 0 || !Tampon()) return {};
  PositionnerOccupation(genre, numero);
  return Chercher(genre, numero) ? Tampon()->OccupationHebdo : std::array<std::int32_t, 52>{};
}

void MajOccupationRessource(TGenreRessource genre, std::uint32_t numero, std::int32_t duree,
                            const TypeDomaineHebdomadaire& quittees,
                            const TypeDomaineHebdomadaire& entrees) {
  if (genre != TGenreRessource::Classe && genre != TGenreRessource::PartieDeClasse) return;
  // A record made stale or computed again just now already counts the change.
  if (!Chercher(genre, numero) || WinMAJRessource::EstMarquee(genre, numero)) return;
  O* o = Tampon();
  for (int s = 1; s <= 52; ++s) {
    std::int32_t& v = o->OccupationHebdo[static_cast<std::size_t>(s - 1)];
    if (quittees.Contient(s)) v = v > duree ? v - duree : 0;
    if (entrees.Contient(s)) v += duree;
  }
  Xi::Modifier(o);
}

void Initialiser() {
  TotauxProfesseursModifies = false;
  OccupationClassesModifiee = false;
  Stock().Inscrire();
  // The stale set follows the occupancy store of the main base: empty when
  // its tables are made, freed when they go; every resource marked once a
  // base is read.
  WinBase::AjouterEtape(WinBase::TMomentBase::ApresCreationTables, 0, "WinMAJRessource",
                        [](std::int32_t base, bool) {
                          if (base == 0) WinMAJRessource::InitialiserMarques();
                          return true;
                        });
  WinBase::AjouterEtape(WinBase::TMomentBase::AvantDestructionTables, 0, "WinMAJRessource",
                        [](std::int32_t base, bool) {
                          if (base == 0) WinMAJRessource::LibererMarques();
                          return true;
                        });
  WinBase::AjouterEtape(WinBase::TMomentBase::MarquerPourRecalcul, 0, "WinMAJRessource",
                        [](std::int32_t base, bool) {
                          if (base == 0) WinMAJRessource::MarquerToutesRessources();
                          return true;
                        });
}

void Finaliser() {
  for (auto m : {WinBase::TMomentBase::ApresCreationTables,
                 WinBase::TMomentBase::AvantDestructionTables,
                 WinBase::TMomentBase::MarquerPourRecalcul})
    WinBase::RetirerEtape(m, "WinMAJRessource");
  Stock().Liberer();
}

}  // namespace zem::WinTauxOccupation
