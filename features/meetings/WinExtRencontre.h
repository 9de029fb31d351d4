#pragma once
// Extracting meetings by criteria: which meetings of a session the displays
// and the calculation work with. TExtraction walks a set of records and
// makes the extraction exactly the records that satisfy its tests (replace),
// adds them to it (add) or takes them out of it (remove); the tests are
// named criteria on a value, a set of accepted states, resources that the
// record involves (all of them or at least one) and an occupation (minutes
// chosen in a grid). TExtractionRencontre applies it to the meetings of one
// session; the extraction dialog sets its criteria and runs it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "features/meetings/WinRbRct.h"

namespace zem {

// A named criterion: when active, its test must answer true for its value.
struct TCritereCardinal {
  bool Actif = false;
  std::int32_t Valeur = 0;
  std::function<bool(std::int32_t valeur)> Test;
  bool Evaluer() const { return !Actif || !Test || Test(Valeur); }
};

class TExtraction {
 public:
  enum TMode : std::uint8_t { Remplacer = 0, Ajouter = 1, Enlever = 2 };

  virtual ~TExtraction() = default;

  std::uint8_t Mode = Remplacer;
  // In replace mode, only the records already extracted are considered.
  bool DepuisListe = false;
  bool AvecEtats = false;
  // Bit n: state n accepted.
  std::uint8_t Etats = 0;
  // Every resource item must match (else at least one).
  bool ToutesRessources = true;
  std::uint8_t ParametreOccupation = 0;

  void DefinirMode(std::uint8_t mode) { Mode = mode; }
  void DefinirDepuisListe(bool v) { DepuisListe = v; }
  void DefinirToutesRessources(bool v) { ToutesRessources = v; }
  void DefinirAvecEtats(bool v) { AvecEtats = v; }
  void DefinirEtats(std::uint8_t v) { Etats = v; }
  void AjouterCritere(std::string nom, std::function<bool(std::int32_t)> test);
  // Nothing for an unknown name.
  void ActiverCritere(const std::string& nom, bool actif);
  void DefinirValeurCritere(const std::string& nom, std::int32_t valeur);
  const TCritereCardinal* Critere(const std::string& nom) const;

  // Runs the extraction over every record that may be extracted.
  virtual void Appliquer();
  // The current record passes every test in force.
  bool Satisfait();

 protected:
  // The walk: true while a record is current.
  virtual bool Premier() = 0;
  virtual bool Suivant() = 0;
  virtual bool EstExtrait() = 0;
  virtual bool PeutEtreExtrait() = 0;
  virtual void Extraire(bool valeur) = 0;
  // Whether the occupation test is in force for this run.
  virtual bool AvecOccupation() { return false; }
  virtual bool TestEtat(std::uint8_t) { return true; }
  virtual bool TestRessources(bool) { return true; }
  virtual bool TestOccupation(std::uint8_t) { return true; }

 private:
  TCritereCardinal* CritereModifiable(const std::string& nom);
  std::vector<std::pair<std::string, TCritereCardinal>> criteres_;
  bool avecOccupation_ = false;
};

class TExtractionRencontre : public TExtraction {
 public:
  // A selected minute of the occupation.
  static constexpr std::uint32_t MinuteChoisie = 0x20000000u;
  // The criteria's names: the length in minutes; the teacher's and the
  // parents' wish plus one (1 optional, 2 wished, 3 indispensable).
  static constexpr const char* CritereDuree = "Duree";
  static constexpr const char* CritereVoeuProfesseur = "DesiderataProfesseur";
  static constexpr const char* CritereVoeuResponsable = "DesiderataResponsable";

  explicit TExtractionRencontre(std::uint32_t session);
  ~TExtractionRencontre() override;
  // The meetings' table keeps its position; the meetings whose extraction
  // changes are written together at the end, their store checked once.
  void Appliquer() override;

  std::uint32_t SessionExtraction() const { return session_; }
  // Items of kind 0 subject, 1 teacher, 2 student, 3 parent, 4 room.
  TResumeSelectionRencontres Ressources;
  // One cell per minute of the day.
  std::array<std::uint32_t, 1440> Occupation{};
  void ViderOccupation() { Occupation.fill(0); }
  void ChoisirMinute(std::int32_t minute, bool choisie);
  bool MinuteEstChoisie(std::int32_t minute) const;

 protected:
  bool Premier() override;
  bool Suivant() override;
  bool EstExtrait() override;
  bool PeutEtreExtrait() override;
  void Extraire(bool valeur) override;
  bool AvecOccupation() override;
  bool TestEtat(std::uint8_t etats) override;
  bool TestRessources(bool toutes) override;
  bool TestOccupation(std::uint8_t parametre) override;

 private:
  std::uint32_t session_;
  // The meetings whose extraction the walk turns over, written after it.
  std::vector<std::uint32_t> aBasculer_;
};

namespace WinExtRencontre {

// Turns over the extraction of each meeting listed (live meetings, each
// once) in one update of the meetings' table: the extraction is a key of
// the calculation's index, which is then sorted once rather than an entry
// moved per meeting. The caller has left out the meetings that may not be
// extracted.
void BasculerExtraction(const std::vector<std::uint32_t>& rencontres);

// Whether the current meeting involves the item: its subject, teacher or
// student, one of its parents, or its teacher's room in its session.
bool RencontreCouranteConcerne(const TElementResume& element);

// ---- What the extraction dialog's controls do to each other and to the
// extraction, without the screen.

// The four state boxes, the button that chooses minutes in the grid, and
// the accepted states (bit n: state n).
struct TCasesEtats {
  bool Verrouilles = false, Places = false, NonPlaces = false, Echec = false;
  bool BoutonPlaces = false;
  std::uint8_t Etats = 0;
  bool AvecEtats = false;
  // Set when the button's change cleared the chosen minutes.
  bool OccupationVidee = false;
};
enum TCaseEtat : int { CaseVerrouilles = 0, CasePlaces = 1, CaseNonPlaces = 2, CaseEchec = 3 };
// A box checked or unchecked by the user, and what follows for the others.
void CocherCaseEtat(TCasesEtats& c, int caseEtat, bool coche);
// The minutes button pressed or released; `parUneCase` when a box does it
// (the boxes are then left as that box set them).
void BasculerBoutonPlaces(TCasesEtats& c, bool enfonce, bool parUneCase = false);
void AppliquerCasesEtats(const TCasesEtats& c, TExtraction& x);

// The combos: the length (0 every length, i: i + 2 minutes) and the wishes
// (0 every wish, i: wish level i - 1).
void ChoisirDuree(TExtraction& x, int item);
void ChoisirVoeuProfesseur(TExtraction& x, int item);
void ChoisirVoeuResponsable(TExtraction& x, int item);

// The choice between every resource and at least one: forced to "at least
// one" (and not offered) with two teachers, two students, three parents or
// two rooms; offered when the teachers, students, parents and rooms number
// more than one together.
struct TChoixRessources {
  bool Force = false;
  bool Offert = false;
};
TChoixRessources ChoixRessources(const TResumeSelectionRencontres& ressources);

}  // namespace WinExtRencontre
}  // namespace zem
