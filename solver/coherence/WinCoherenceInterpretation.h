#pragma once
// What the coherence wizard shows of a failure of the checker: a one-line
// statement of the problem, an HTML detail (who is concerned, the
// durations), the corrective actions (one line each, beginning with a
// dash), and two values to compare failures before and after a correction
// (the normalised rules and a fingerprint). One class per kind of failure,
// chosen from the failure's step and rules.
//
// The texts read the names and limits of the copy of the base given, at the
// moment they are asked; every name from the base is escaped in the HTML.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "solver/coherence/WinVerificateur.h"

namespace zem {

class TInterpretationEchec {
 public:
  explicit TInterpretationEchec(std::unique_ptr<TVerificateurEchecAcces> echec,
                                std::shared_ptr<const TBaseVerification> base);
  virtual ~TInterpretationEchec() = default;

  // Nothing for a missing snapshot, one without rules, or an unknown step.
  static std::unique_ptr<TInterpretationEchec> Interpreter(
      std::unique_ptr<TVerificateurEchecAcces> echec, std::shared_ptr<const TBaseVerification> base);

  virtual void DetailRessources(std::string& texte) const;
  virtual void Enonce(std::string& texte) const = 0;
  virtual void Suggestions(std::vector<std::string>& lignes) const = 0;
  virtual void DetailDurees(std::string& texte) const;

  // 0 none, 1 one, 2 several.
  int NombreRessourcesAssociees() const;
  TRegles ReglesNormalisees() const;
  std::uint32_t Empreinte() const { return EmpreinteEchec(*echec_); }
  static std::uint32_t EmpreinteEchec(const TVerificateurEchecAcces& echec);
  std::uint32_t Ressource() const { return echec_->Ressource; }
  const TVerificateurEchecAcces& Echec() const { return *echec_; }

 protected:
  // The four forms of a genre: subject, genitive, plural subject, plural genitive.
  static std::string FormeGenre(std::uint8_t genre, int forme);
  static std::string Ligne(const std::string& action, const std::string& qui = std::string());
  const TBaseVerification& Base() const { return *base_; }
  TRegles R() const { return echec_->ReglesPrincipales; }
  bool Indisponibilites() const { return Regles::Rencontre(R(), Regles::Indisponibilites); }
  bool Maxima() const { return Regles::Rencontre(R(), Regles::FamilleMaxima); }
  bool Poids() const { return Regles::Rencontre(R(), Regles::Poids); }

  std::unique_ptr<TVerificateurEchecAcces> echec_;
  std::shared_ptr<const TBaseVerification> base_;
};

class TInterpretationEchecSimpleOccupation : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  void Enonce(std::string& texte) const override;
  void Suggestions(std::vector<std::string>& lignes) const override;
};

class TInterpretationEchecSimpleMaxima : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  void Enonce(std::string& texte) const override;
  void Suggestions(std::vector<std::string>& lignes) const override;
};

class TInterpretationEchecCroiseOccupation : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  void Enonce(std::string& texte) const override;
  void Suggestions(std::vector<std::string>& lignes) const override;
};

class TInterpretationEchecCroiseMaxima : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  void Enonce(std::string& texte) const override;
  void Suggestions(std::vector<std::string>& lignes) const override;
};

class TInterpretationEchecCoursNonPlacable : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  void Enonce(std::string& texte) const override;
  void Suggestions(std::vector<std::string>& lignes) const override;
  void DetailRessources(std::string& texte) const override;
  void DetailDurees(std::string& texte) const override;

 private:
  // The failure of a placed course standing on a closed half-day.
  bool SurDemiJourneeFermee() const;
};

class TInterpretationEchecMatiere : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  void Enonce(std::string& texte) const override;
  void Suggestions(std::vector<std::string>& lignes) const override;
  void DetailRessources(std::string& texte) const override;
};

namespace WinCoherenceInterpretation {

// Text of the base made safe in HTML: &, <, >, " and ' as entities.
std::string EchapperHTML(const std::string& texte);
// The standard CRC-32 (that of zlib and PNG).
std::uint32_t Crc32(const std::uint8_t* octets, std::size_t taille);
// A duration given in halves of a place, as hours and minutes ("1h30").
std::string TexteDuree(std::int64_t demiPlaces, std::int32_t placesParHeure);

void Initialiser();

}  // namespace WinCoherenceInterpretation
}  // namespace zem
