#pragma once
// The status that the XML operations, the exchanges, the imports and exports
// return instead of raising: none when the operation succeeded, otherwise a
// TErreur whose flags tell what it is (error, warning, abandon by the user,
// blocking failure) and whether it is to be reported, and shown to the user
// while the operation runs. The caller owns a returned status.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Erreur.h"

namespace zem {

class TErreurStatut : public TErreur {
 public:
  static constexpr std::uint8_t StatutErreur = 0x04;
  static constexpr std::uint8_t StatutAvertissement = 0x08;
  static constexpr std::uint8_t StatutAbandon = 0x10;
  static constexpr std::uint8_t StatutBloquant = 0x20;
  static constexpr std::uint8_t StatutARapporter = 0x40;
  static constexpr std::uint8_t StatutPourUtilisateur = 0x80;

  // An empty message reads "Erreur globale". The flags never change afterwards.
  TErreurStatut(const std::string& message, std::uint8_t statut);
  const char* NomClasse() const override { return "TErreurStatut"; }

  std::uint8_t Statut() const { return statut_; }

  // None for no tree; otherwise a status of the fixed text "the database
  // system reported an error" with the flags, and the tree is freed (its own
  // messages are not carried over).
  static std::unique_ptr<TErreurStatut> CreerDepuisException(std::unique_ptr<TErreur> arbre,
                                                             std::uint8_t statut);

  // The readings of a status (false for none).
  static bool EstErreur(const TErreurStatut* s) { return s && (s->statut_ & StatutErreur); }
  static bool EstAvertissement(const TErreurStatut* s) {
    return s && (s->statut_ & StatutAvertissement);
  }
  static bool EstAbandon(const TErreurStatut* s) { return s && (s->statut_ & StatutAbandon); }
  static bool EstBloquant(const TErreurStatut* s) { return s && (s->statut_ & StatutBloquant); }
  static bool EstARapporter(const TErreurStatut* s) {
    return s && (s->statut_ & (StatutARapporter | StatutPourUtilisateur));
  }
  static bool EstPourUtilisateur(const TErreurStatut* s) {
    return s && (s->statut_ & StatutPourUtilisateur);
  }

 protected:
  // A node of the same class carries the same flags.
  TErreurStatut* NouvelleInstance(const std::string& message) const override;

 private:
  std::uint8_t statut_;
};

using PErreurStatut = std::unique_ptr<TErreurStatut>;

namespace ErreurStatut {

// The text of the key "TErreurStatutErreurDepuisSystemeBaseDeDonnees".
std::string TexteErreurDepuisSystemeBaseDeDonnees();
// Module start: the French texts of the unit.
void Initialiser();

}  // namespace ErreurStatut

}  // namespace zem
