#pragma once
// Why a step-by-step solver could not place an object: a reason gives the
// text shown to the user and the 32-bit code kept with the object; an
// analyser looks for the reasons of one failure, and a composite runs
// several analysers in order and keeps every reason they found.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zem {

class TRaisonEchec {
 public:
  virtual ~TRaisonEchec() = default;
  virtual std::string Libelle() const = 0;
  virtual std::int32_t Code() const = 0;
};

class TAnalyseurEchec {
 public:
  virtual ~TAnalyseurEchec() = default;
  // The base finds nothing.
  virtual bool Analyser(std::uint32_t objet);
  // None is ignored.
  void AjouterRaison(std::unique_ptr<TRaisonEchec> raison);
  // The i-th reason, none past the end.
  const TRaisonEchec* Raison(std::size_t i) const;
  std::size_t NombreRaisons() const { return Raisons_.size(); }
  // The reasons handed over; the analyser keeps none.
  std::vector<std::unique_ptr<TRaisonEchec>> PrendreRaisons();
  void ViderRaisons() { Raisons_.clear(); }

 private:
  std::vector<std::unique_ptr<TRaisonEchec>> Raisons_;
};

class TAnalyseurEchecComposite : public TAnalyseurEchec {
 public:
  explicit TAnalyseurEchecComposite(std::vector<std::unique_ptr<TAnalyseurEchec>> analyseurs);
  // Every analyser in order; their reasons moved here. True when one was
  // found.
  bool Analyser(std::uint32_t objet) override;

 private:
  std::vector<std::unique_ptr<TAnalyseurEchec>> Analyseurs_;
};

}  // namespace zem
