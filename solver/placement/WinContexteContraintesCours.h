#pragma once
// The context of the evaluation of a course: the generic context, with what
// a course constraint needs to know about the course, the resource being
// worked on and the place evaluated, and the scratch tables that the
// constraints of one evaluation share: the table of the linked courses'
// weeks (for each course sharing the resource, the starts of the evaluated
// course that would overlap it), the subjects taught to the resource, and
// the half-day and half-board data per day and week that level 0 fills.
//
// The data per day and week are kept for the weeks of the evaluation's index
// only. Everything is reused from one evaluation to the next.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinContexteContraintes.h"

namespace zem {

class TContrainteCumulDemiJournee;
class TMasqueCours;
class TValeursPlaces;

// A lunch window: its first place and the place after it.
struct TFenetreDemiPension {
  std::int32_t Debut = 0;
  std::int32_t Fin = 0;
};
// The split of a course into half-day parts at one start offset: the counts
// of the morning and of the afternoon, and the places of the course in the
// morning, on each side of the lunch range, between, in the afternoon and
// in all.
struct TRepartitionDemiJournees {
  enum : int {
    CompteMatin = 0,
    PartieMatin = 1,
    PartieMidiMatin = 2,
    PartieEntre = 3,
    PartieMidiApresMidi = 4,
    CompteApresMidi = 5,
    PartieApresMidi = 6,
    PartieTout = 8
  };
  std::array<std::int32_t, 9> Compteurs{};
  std::int32_t& operator[](int k) { return Compteurs[static_cast<std::size_t>(k)]; }
  std::int32_t operator[](int k) const { return Compteurs[static_cast<std::size_t>(k)]; }
};
// The half-day data of one day of one week.
struct TypeInfoDJ {
  std::int32_t FinMatin = 0;
  std::int32_t DebutApresMidi = 0;
  // One per start offset of the day; empty when not computed.
  std::vector<TFenetreDemiPension> FenetresDemiPension;
  std::vector<TRepartitionDemiJournees> RepartitionsDemiJournees;
};
// The half-board data of one day of one week: three sets of lunch services.
struct TypeInfoDP {
  std::uint32_t ServicesDisponibles = 0;
  std::uint32_t ServicesPermis = 0;
  std::uint32_t MeilleursServices = 0;
};

// The weeks of the linked courses, one record per (course, genre, resource),
// each with one week set per start offset of a day.
class TTableLiens {
 public:
  struct TCle {
    std::uint32_t Cours = 0;
    std::uint8_t GenreRessource = 0;
    std::uint32_t Ressource = 0;
    friend constexpr auto operator<=>(const TCle&, const TCle&) = default;
  };

  explicit TTableLiens(int placesParJour) : PlacesParJour_(placesParJour) {}
  // No record (the memory kept).
  void Vider();
  int Nombre() const { return static_cast<int>(Cles_.size()); }
  // The record of the key, or -1.
  int Chercher(const TCle& cle) const;
  // A new record of the key, its weeks empty; -1 when the key is taken (the
  // key is unique).
  int Inserer(const TCle& cle);
  const TCle& Cle(int rang) const { return Cles_[static_cast<std::size_t>(rang)]; }
  std::span<TSemaines> Semaines(int rang);
  std::span<const TSemaines> Semaines(int rang) const;

 private:
  int PlacesParJour_;
  std::vector<TCle> Cles_;
  std::vector<TSemaines> Semaines_;
  // The records in the order of their keys.
  std::vector<std::uint32_t> Ordre_;
};

class TContexteContraintesCours : public TContexteContraintes {
 public:
  TContexteContraintesCours(const TGeometrie& geometrie, const TModelePlacement& modele,
                            const TIndexSemaines& index);

  const TModelePlacement& Modele() const { return *Modele_; }
  const TIndexSemaines& Index() const { return Index_; }
  // Another index of weeks (the data per day and week follow it).
  void DefinirIndex(const TIndexSemaines& index);

  // The table of the linked courses' weeks, emptied; destroyed.
  void CreerTableLiens();
  void DetruireTableLiens();
  bool TableLiensExiste() const { return TableLiens_ != nullptr; }
  const TTableLiens* TableLiens() const { return TableLiens_.get(); }
  // A record for the course and the resource of the link (a linked course of
  // the evaluated course), holding the starts of the evaluated course (of
  // each of its children for a parent) that would overlap it, or, for a
  // parent, each of its children linked to that resource in the link's weeks.
  void AjouterLien(std::uint32_t cours, std::uint32_t lien);
  // Adds to a record's weeks those of one linked course.
  void AjouterSemainesLien(std::uint32_t lie, std::span<TSemaines> semaines) const;
  // Positions the table on the record of a link: that of its course, or of
  // its course's parent when the parent is not the evaluated course's.
  bool ChercherLien(std::uint32_t lien);
  // Positions the table on a record found earlier by ChercherLien (-1: none),
  // the table unchanged since.
  void PositionnerLien(int rang) { LienCourant_ = rang; }
  int LienCourant() const { return LienCourant_; }
  // The weeks of the record found last; empty when none was found.
  std::span<const TSemaines> SemainesLien() const;

  // The place of a course: its own place while the evaluated course's parent
  // is not placed, else its place in the grid.
  // Both inline: the rules ask them for every linked course.
  std::int32_t PlaceCours(std::uint32_t cours) const {
    if (!Modele_->EstCours(cours)) return Geometrie.PlacesParSemaine;
    return PlaceCoursExistant(cours);
  }
  // Its potential weeks while the evaluated course's parent is not placed,
  // else its weeks.
  TSemaines DomaineCoursCourant(std::uint32_t cours) const {
    if (!Modele_->EstCours(cours)) return 0;
    return DomaineCoursExistant(cours);
  }
  // The same two for a course known to exist: a walk that has asked it
  // already reads them without asking again.
  std::int32_t PlaceCoursExistant(std::uint32_t cours) const {
    return ParentNonPlace ? Modele_->Place[cours]
                          : Modele_->PlaceCoursExistant(cours, Modele_->Parente[cours]);
  }
  TSemaines DomaineCoursExistant(std::uint32_t cours) const {
    return ParentNonPlace ? Modele_->DomainePotentiel[cours] : Modele_->DomaineCours[cours];
  }
  // False only in a single-place evaluation, for another place, another day,
  // or a place of another day.
  bool EstPlaceEvaluee(std::int32_t place) const {
    return !EstEvaluationUnePlace() || place == PlaceEvaluee;
  }
  bool EstJourEvalue(std::int32_t jour) const {
    return !EstEvaluationUnePlace() || jour == JourEvalue;
  }
  bool EstPlaceDuJourEvalue(std::int32_t place) const {
    return !EstEvaluationUnePlace() || place / Geometrie.PlacesParJour == JourEvalue;
  }

  void ViderInfosDJ();
  void ViderInfosDP();
  TypeInfoDJ& InfoDJ(int jour, int semaine) { return InfosDJ_[Cellule(jour, semaine)]; }
  const TypeInfoDJ& InfoDJ(int jour, int semaine) const { return InfosDJ_[Cellule(jour, semaine)]; }
  TypeInfoDP& InfoDP(int jour, int semaine) { return InfosDP_[Cellule(jour, semaine)]; }
  const TypeInfoDP& InfoDP(int jour, int semaine) const { return InfosDP_[Cellule(jour, semaine)]; }

  // The generic fields, then the table of linked courses (shared, not
  // copied), the course fields, the subjects, MaxLiens and the day data.
  void Copier(const TContexteContraintes& autre) override;

  std::uint8_t Parente = 0;
  std::uint32_t CoursPere = 0;
  std::uint8_t Periode = 0;
  std::int32_t JourEvalue = 0;
  TSemaines SemainesPlace = 0;
  std::uint32_t Site = 0;
  bool ParentNonPlace = false;
  // The mask of the current resource (borrowed).
  const TMasqueCours* Masque = nullptr;
  // The subjects the evaluated course teaches to the current resource.
  std::vector<std::uint32_t> Matieres;
  std::int32_t MaxLiens = 0;

  // The day sums of the courses holding the current resource, as one rule
  // of the daily maximum counted them in the walk of that resource, for the
  // next rule that would count the same (the maximum of each week alone and
  // that of two weeks together count alike when no two evaluated weeks are
  // paired). Kept for one walk of one resource only: the walk forgets them
  // at its start and its end (OublierSommesJours), and nothing in a walk
  // changes the placements.
  struct TSommesJours {
    struct TCle {
      std::uint8_t Genre = 0;
      std::uint32_t Ressource = 0;
      std::uint32_t Cours = 0;
      TSemaines Semaines = 0;
      bool UnePlace = false;
      std::int32_t JourEvalue = 0;
      bool Matin = false;
      bool ApresMidi = false;
      bool Journee = false;
      friend bool operator==(const TCle&, const TCle&) = default;
    };
    bool Valides = false;
    TCle Cle;
    // The rule that counted them, which holds them until its next
    // application: the next rule takes them from it in exchange for its own.
    TContrainteCumulDemiJournee* Regle = nullptr;
    // Whether that rule told from them that no evaluated day refuses a
    // start of these values under that daily limit: a rule of a limit as
    // high, a day's least value being the limit less the course's part,
    // refuses none either.
    bool SansRefus = false;
    const TValeursPlaces* Valeurs = nullptr;
    std::int32_t LimiteJour = 0;
  };
  TSommesJours SommesJours;
  void OublierSommesJours() { SommesJours.Valides = false; }

 private:
  std::size_t Cellule(int jour, int semaine) const;
  bool MemeFamille(std::uint32_t a, std::uint32_t b) const;

  const TModelePlacement* Modele_;
  TIndexSemaines Index_;
  std::shared_ptr<TTableLiens> TableLiens_;
  int LienCourant_ = -1;
  int JoursInfos_ = 0;
  std::vector<TypeInfoDJ> InfosDJ_;
  std::vector<TypeInfoDP> InfosDP_;
};

namespace WinContexteContraintesCours {

inline constexpr int JoursMaximum = 7;

// Adds the nine counters of b to those of a.
void CumulerRepartition(TRepartitionDemiJournees& a, const TRepartitionDemiJournees& b);

}  // namespace WinContexteContraintesCours

}  // namespace zem
