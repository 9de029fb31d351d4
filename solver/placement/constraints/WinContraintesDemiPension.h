#pragma once
// Half-board: a class that eats at school needs, every half-board day, one
// lunch service during which it has no course. Level 0 fills the context's
// per-day data once per evaluated course: every day's morning end and
// afternoon start, and, from the load of the lunch services, which services
// the classes of the course may still use and which are the least loaded.
// Level 3 then forbids, for each teacher, class or part of class of the
// course, the starts that would leave it without a free service (reason
// 40) or without a free service within its capacity (reason 41), draws a
// class to the starts that leave the least-loaded services free, and sets
// the day's bounds so that the half-day counts see the morning end where
// the resource's lunch window begins.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "solver/placement/Ensemble256.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/WinContraintesCours.h"

namespace zem {

namespace WinContraintesDemiPension {

// The lunch window that the services of the set leave: from the earliest
// start to the latest end of those that do not overlap places premiere to
// premiere + longueur - 1 of the day (none when longueur is 0); the lunch
// range's end and start (upside down) when no service is left.
struct TBornes {
  std::int32_t Debut = 0;
  std::int32_t Fin = 0;
};
TBornes BornesDemiPension(const TParametresRegles& parametres, std::uint32_t services,
                          std::int32_t premiere, std::int32_t longueur);
// The set of the active services (bit s for service s).
std::uint32_t ServicesActifs(const TParametresRegles& parametres);
// A run of duree places overlaps every active service whether it starts at
// a or ends at c - 1 (always true without an active service).
bool CouvreTousLesServices(const TParametresRegles& parametres, std::int32_t a, std::int32_t c,
                           std::int32_t duree);
// The split into half-day parts of a course starting at offset decalage of
// the day whose occupied offsets run from premier to dernier (those of the
// set; a course of several runs is split run by run), the lunch window
// being [debutFenetre, finFenetre).
TRepartitionDemiJournees PartiesDansDemiJournees(const TParametresRegles& parametres,
                                                 std::int32_t decalage, std::int32_t premier,
                                                 std::int32_t dernier, bool bloc,
                                                 std::int32_t debutFenetre,
                                                 std::int32_t finFenetre,
                                                 const TEnsemble256& occupes);

// The lunch services count the classes that eat at each (the model's
// OccupationServices, by week and day) when half-board is on and its
// maxima are respected or its services balanced. A class counts at a
// service on a day of a week when that service is the one active service
// its free places of the lunch range hold whole.
bool ServicesComptes(const TParametresRegles& parametres);
// The one active service the places of the day left free hold whole; -1
// when none or several do.
int ServiceSeul(const TParametresRegles& parametres, const TEnsemble256& occupees);
// The places of the day a class holds in a week, with its parts and the
// groups holding either (its placed courses, a child at its parent's place).
void OccupationClasse(const TModelePlacement& modele, std::uint32_t classe, int semaine, int jour,
                      TEnsemble256& occupees);
// The classes of a course linked over the weeks (a part counting as its
// class), each once.
void ClassesDuCours(const TModelePlacement& modele, std::uint32_t cours, TSemaines semaines,
                    std::vector<std::uint32_t>& classes);
// Every count taken again from the placed courses, over every week and day
// (by service, week 0 to 52 and day 0 to 6): the classes given, or those
// the model's links name when none are; none without counting.
std::vector<std::int32_t> RecompterServices(const TModelePlacement& modele,
                                            std::span<const std::uint32_t> classes = {});

}  // namespace WinContraintesDemiPension

class TContrainteInitialisationInfosDJ : public TContrainteCours {
 public:
  using TContrainteCours::TContrainteCours;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
};

class TContrainteInitialisationInfosDP : public TContrainteCours {
 public:
  using TContrainteCours::TContrainteCours;
  // Half-board is on.
  bool EstActive(TSemaines semaines) const override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;

 private:
  // The class no longer counts in the load of the one service it could
  // use on a day of a week, the places of the day it holds being given.
  void RetirerClasseDuService(const TEnsemble256& occupees, int semaine, int jour);
  void RetirerClasse(std::uint32_t classe, TSemaines semaines);
  void MarquerCours(std::uint32_t cours, TSemaines semaines);
  std::int32_t& Charge(int service, int semaine, int jour) {
    return Charges_[static_cast<std::size_t>((service * 53 + semaine) * 7 + jour)];
  }

  // 4 services x 53 weeks x 7 days.
  std::array<std::int32_t, 4 * 53 * 7> Charges_{};
  std::vector<std::uint32_t> Classes_;
  std::vector<std::uint32_t> Groupes_;
  // The places a class holds, by evaluated week and day of the week.
  std::vector<TEnsemble256> Occupees_;
};

class TContrainteDeDemiPension : public TContrainteIndirecteCours {
 public:
  TContrainteDeDemiPension(TRaisons raisons, TContrainte* parent, std::uint8_t typeViolation);
  // Half-board is on, the resource is a class, a part of a class or a
  // teacher of one occurrence, and the course does not overlap every service
  // wherever it starts.
  bool EstActive(TSemaines semaines) const override;
  // Half-board is on.
  bool PeutEtreActive() const override;
  bool CouvreToujoursLesServices(TSemaines semaines) const;
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

 private:
  // The lunch window and the half-day split of every start of the day in
  // the week.
  void CalculerFenetres(int jour, int semaine);
  // The half-board days the evaluation looks at.
  bool EstJourDemiPension(int jour) const;

  // What the windows and the split of a day are made from.
  struct TCleFenetres {
    std::int32_t Premier = 0;
    std::int32_t Dernier = 0;
    std::int32_t FinMatin = 0;
    std::int32_t DebutApresMidi = 0;
    std::int32_t Debuts = 0;
    std::uint32_t Disponibles = 0;
    bool Bloc = false;
    std::int32_t DebutDemiPension = 0;
    std::int32_t FinDemiPension = 0;
    std::array<std::int32_t, 12> Services{};
    TEnsemble256 Occupes;
    friend bool operator==(const TCleFenetres&, const TCleFenetres&) = default;
  };
  struct TFenetresCalculees {
    bool Valide = false;
    TCleFenetres Cle;
    std::vector<TFenetreDemiPension> Fenetres;
    std::vector<TRepartitionDemiJournees> Repartitions;
  };
  // The windows and splits computed last, by the hash of their inputs.
  std::array<TFenetresCalculees, 64> Memoire_{};
};

}  // namespace zem
