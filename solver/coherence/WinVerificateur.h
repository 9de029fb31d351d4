#pragma once
// The coherence checker: before a calculation, tells whether the base lets
// every course be placed at all. It tests necessary conditions only, on a
// copy of the base (TBaseVerification), never places a course and never
// changes the base. Four kinds of analysis (steps):
//
//   1 occupation: each teacher's, class's or room's courses fit in its week,
//     given its unavailabilities and its own limits;
//   2 crossed coherence by teacher: the courses a teacher shares with each
//     class of its service fail with the class's unavailabilities and
//     limits added, though they fit without them;
//   4 courses without a place: each course has a start place in each of its
//     week sets;
//   5 subject constraints: each class's courses fail with the constraints
//     between its subjects added, though they fit without them (tested
//     subject by subject, teacher by teacher and pair by pair, on its own
//     and with its teachers; see WinVerificateurMatieres).
//
// A step stops at each resource or course that fails and leaves a failure
// (TVEchec): which element, which weeks, which combination of rules makes
// the placement impossible, how much duration could not be placed. The
// facade (TVerificateurAcces) is the one entry of the rest of the program:
// it never lets an exception out, hands failures out as snapshots, and
// groups them by category when it checks every element.
//
// The run reports its progress and asks whether to stop through a host
// (IHoteVerificateur), between two elements only; the checker pumps no
// window messages itself.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "solver/coherence/ModeleVerificateur.h"
#include "solver/coherence/ReglesVerificateur.h"
#include "solver/coherence/WinVerificateurContexte.h"

namespace zem {

// A failure as handed out: a copy that outlives the checker's runs.
struct TVerificateurEchecAcces {
  TRegles ReglesPrincipales = 0;
  std::int32_t Categories = 0;
  // 0 when the copy failed: the snapshot then counts as empty.
  std::uint8_t Etape = 0;
  std::uint8_t GenreRessource = 0;
  std::uint32_t Ressource = 0;
  std::uint32_t NombreDOccurences = 1;
  TSemaines Semaines = 0;
  std::uint8_t TypeSemaine = 2;
  std::int32_t DureeAPlacer = 0;
  std::int32_t DureeNonPlacee = 0;
  std::uint32_t PoidsNonPlace = 0;
  std::uint32_t DureeEncorePlacable = 0;
  std::uint32_t DureesNonPlaceesSimples[4] = {};
  std::uint32_t DureesNonPlaceesPonderees[4] = {};
  std::uint32_t DureesAPlacer[4] = {};
  TIndices Cours;
  TIndices PartiesDeClasse;
  std::uint8_t GenreAssocie = GenreCoursVerif;
  TIndices RessourcesAssociees;
  TIndices ContraintesMatieres;
  TIndices Matieres;

  static std::unique_ptr<TVerificateurEchecAcces> Copier(const TVEchec& echec);
};

// The snapshots of a run over every element, by category, in the order found.
using TGroupementEchecs =
    std::map<std::int32_t, std::vector<std::unique_ptr<TVerificateurEchecAcces>>>;

// What the checker asks of the one who runs it. The null host reports
// nothing and never stops.
class IHoteVerificateur {
 public:
  virtual ~IHoteVerificateur() = default;
  // 0 to 100.
  virtual void Progresser(std::int32_t /*valeur*/) {}
  // Asked after every element: true stops the run there.
  virtual bool Interrompu() { return false; }
};

class TVCoursDeSessionCours;
class TVerificateurAcces;

class TVerificateur : public TVContexte {
 public:
  // The zones of the base are built once here: a grid the checker cannot
  // model (more than 7 days) is told by GrilleAcceptee, and every step then
  // finds nothing to check.
  explicit TVerificateur(std::shared_ptr<const TBaseVerification> base);
  ~TVerificateur() override;
  TVerificateur(const TVerificateur&) = delete;
  TVerificateur& operator=(const TVerificateur&) = delete;

  void DefinirHote(IHoteVerificateur* hote) { hote_ = hote; }
  // The base copy of the next steps (the zones stay those of the first).
  void DefinirBase(std::shared_ptr<const TBaseVerification> base);
  const TBaseVerification& Base() const override { return *base_; }
  bool GrilleAcceptee() const { return grilleAcceptee_; }

  // Steps 1, 2, 3 and 5 over the resources of a genre (0, 2 or 4), or one
  // of them (numero not 0). With a facade, every failing resource is filed
  // there and the run goes on; without one, the run stops at the first.
  bool VerifierRessources(std::uint8_t genre, std::uint8_t etape, TVerificateurAcces* acces,
                          std::uint32_t numero);
  // Step 4 over every course, or one (numero not 0).
  bool VerifierCours(std::uint32_t numero, TVerificateurAcces* acces);

  // The failures, the last one the explanation.
  const TVEchec* DernierEchec() const override {
    return echecs_.empty() ? nullptr : echecs_.back().get();
  }
  void OublierEchecs() override { echecs_.clear(); }
  std::size_t NombreEchecs() const override { return echecs_.size(); }
  void Reinitialiser();
  bool EnCours() const { return etape_ != EtapeAucune; }
  std::uint8_t Etape() const { return etape_; }
  std::int32_t Indice() const override { return indice_; }

  // For the model objects.
  TVEchec& CreerEchec(TRegles regles) override;
  void SupprimerDernierEchec() override {
    if (!echecs_.empty()) echecs_.pop_back();
  }
  std::unique_ptr<TVEchec> PrendreDernierEchec() override;
  void RemettreEchec(std::unique_ptr<TVEchec> echec) override { echecs_.push_back(std::move(echec)); }
  bool PoidsMaximal(int regle, std::uint32_t& limite) const override;
  std::uint32_t Recreation(int moitie) const override {
    return moitie == 0 ? recreationMatin_ : recreationApresMidi_;
  }
  std::uint32_t DebutMidi() const override { return debutMidi_; }
  std::uint32_t FinMidi() const override { return finMidi_; }
  bool MidiGere() const { return midiGere_; }
  std::uint32_t DemiJourneesTravaillees() const override { return demiJourneesTravaillees_; }
  std::uint32_t JoursComplets() const override { return joursComplets_; }
  TVZones& Zones() override { return *zones_; }
  const TVZones& Zones() const { return *zones_; }
  bool Diagnostiquer(TVTypeFrequenceDomaine& split, TVRessource& ressource) override;
  void Progresser(std::int32_t valeur);
  bool Interrompu();

 private:
  void LireParametres();
  bool PreparerRessources(std::uint8_t etape, std::uint8_t genre, std::uint32_t numero);
  bool PreparerCours(std::uint32_t numero);

  std::shared_ptr<const TBaseVerification> base_;
  IHoteVerificateur* hote_ = nullptr;
  bool grilleAcceptee_ = true;
  std::unique_ptr<TVZones> zones_;
  std::vector<std::unique_ptr<TVEchec>> echecs_;
  std::vector<std::unique_ptr<TVRessource>> ressources_;
  std::vector<std::uint32_t> listeCours_;
  std::unique_ptr<TVCoursDeSessionCours> session_;

  // Parameters.
  std::uint32_t recreationMatin_ = 0, recreationApresMidi_ = 0;
  std::int64_t poidsMatin_ = -1, poidsApresMidi_ = -1, poidsJour_ = -1;
  std::uint32_t debutMidi_ = 0, finMidi_ = 0;
  bool midiGere_ = false;
  std::uint32_t joursComplets_ = 0, demiJourneesTravaillees_ = 0;

  // Run state.
  std::uint8_t etape_ = EtapeAucune;
  std::int32_t indice_ = -1;
  std::int32_t nombre_ = 0;
};

// The one entry of the program. Every operation catches what is raised
// inside it: a single check then answers true (no failure), a collecting
// one answers true with no grouping, PrendreEchec answers nothing.
class TVerificateurAcces {
 public:
  explicit TVerificateurAcces(std::shared_ptr<const TBaseVerification> base);
  ~TVerificateurAcces();

  void DefinirHote(IHoteVerificateur* hote);
  // A new copy of the base for the next checks (after a correction).
  void DefinirBase(std::shared_ptr<const TBaseVerification> base);
  // False when the grid of the base cannot be checked (see TVerificateur).
  bool GrilleAcceptee() const;

  bool VerifierOccupation(std::uint8_t genre, std::uint32_t ressource);
  bool VerifierOccupations(std::uint8_t genre, std::unique_ptr<TGroupementEchecs>& resultat);
  bool VerifierServices(std::uint32_t professeur);
  bool VerifierTousServices(std::unique_ptr<TGroupementEchecs>& resultat);
  // The crossed step by class (its teaching team), for one class or all.
  bool VerifierEquipes(std::uint32_t classe);
  bool VerifierToutesEquipes(std::unique_ptr<TGroupementEchecs>& resultat);
  bool VerifierMatieres(std::uint32_t classe);
  bool VerifierToutesMatieres(std::unique_ptr<TGroupementEchecs>& resultat);
  bool VerifierCours(std::uint32_t cours);
  bool VerifierTousCours(std::unique_ptr<TGroupementEchecs>& resultat);

  // The snapshot of the checker's last failure, nullptr when none. The
  // facade keeps it until the next call, unless asked to give it up.
  TVerificateurEchecAcces* PrendreEchec();
  std::unique_ptr<TVerificateurEchecAcces> CederEchec();

  TVerificateur* Verificateur() { return verificateur_.get(); }

 private:
  friend class TVerificateur;
  // Files the last failure into the grouping while one collects; otherwise
  // keeps it as the current snapshot.
  TVerificateurEchecAcces* Classer();
  bool Collecter(const std::function<bool()>& verification,
                 std::unique_ptr<TGroupementEchecs>& resultat);
  // One step of the analysis over one resource (true: nothing found, or no
  // analysis to run), or over every resource of its kind, collected.
  bool VerifierEtape(std::uint8_t genre, std::uint8_t etape, std::uint32_t ressource);
  bool CollecterEtape(std::uint8_t genre, std::uint8_t etape,
                      std::unique_ptr<TGroupementEchecs>& resultat);

  std::unique_ptr<TVerificateur> verificateur_;
  std::unique_ptr<TVerificateurEchecAcces> courant_;
  std::unique_ptr<TGroupementEchecs> groupement_;
};

}  // namespace zem
