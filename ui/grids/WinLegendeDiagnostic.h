#pragma once
// The vocabulary of the placement diagnostic as the course sheet shows it:
// for each reason a course cannot go at a place, the line that spells it
// out and the picture that stands for it; the families of reasons the
// letter pictures gather; and the strip of a course-sheet row that lays
// those pictures out, with the colours of the periods, the padlock and the
// two week halves.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/modele/Semaines.h"

namespace zem::WinLegendeDiagnostic {

// The pictures of the reasons (none: 0).
enum class TImage : std::uint8_t {
  Aucune, DemiVoeu, Quinzaine, MHRessource, Garantie, Journee, Succession, Incompatibilite,
  Recreation, MHMatiere, DemiIndispoOptionnelle, Poids, Site, DemiPension, DemiIndispo,
  VerrouVert, VerrouRouge, IndispoEtablissement, Chevron, PointExclamation, CoursPersoMalPrecise,
};
struct TLigneRaison {
  int Raison = 0;
  std::vector<std::string> Cles;  // the keys of its line, in order
  TImage Image = TImage::Aucune;
};
// The lines of the reasons present, in reason order, for a row of a kind
// (0 subject, 1 teacher, 2 group, 3 class, 4 part, 5 room); the picture of
// the image is that of the last reason with one.
std::vector<TLigneRaison> LignesRaisons(TRaisons raisons, std::uint8_t genre);

// What a diagnostic picture shows: its picture, its hint (lines separated
// by "\r\n"), whether the hint is shown, and whether the picture is framed by
// corner brackets (its reasons all come under a relaxation).
struct TIndiceDiagnostic {
  TImage Image = TImage::Aucune;
  std::string Indice;
  bool IndiceAffiche = true;
  bool Crochets = false;
  friend bool operator==(const TIndiceDiagnostic&, const TIndiceDiagnostic&) = default;
};
// The subjects (up to four, 0: none) that explain each reason 14 to 28.
using TMatieresRaisons = std::array<std::array<std::uint32_t, 4>, 54>;
// The name of a subject (the subject table's by default).
using TNomMatiere = std::function<std::string(std::uint32_t matiere)>;

// The picture and hint of a picture of a row of a kind from its hard and
// relaxed reasons: the hour maxima without the A/B weeks hide the same
// maxima with them; the relaxed reasons are read first, then the hard ones,
// each in ascending order, each line put in front of those before it, and
// the picture is that of the last reason read that has one. A relaxed
// reason says so; the subjects of reasons 14 to 28 are named.
TIndiceDiagnostic IndiceRaisons(TRaisons dures, TRaisons assouplies, std::uint8_t genre,
                                const TMatieresRaisons& matieres,
                                const TMatieresRaisons& matieresAssouplies,
                                const TNomMatiere& nom = {});
// The room too small for the course.
TIndiceDiagnostic IndiceCapacite();
// A resource of a row of a kind that has no lesson (forme 1 or 2: the two
// pictures); nothing for a subject's row.
TIndiceDiagnostic IndiceAucuneSeance(int forme, std::uint8_t genre);
// The hint of the period bar of a strip of a kind (empty: none).
std::string IndiceBarrePeriodes(std::uint8_t genre);

// The eight families of the letter pictures.
inline constexpr int NombreLettres = 8;
TRaisons FamilleLettre(int lettre);  // 1 to 8; none outside

// The strip of a course-sheet row, as a model: what it shows, its width and
// where each of its pictures goes.
class TBandeDiagnostic {
 public:
  // The bar of the periods' colours for a base of that many periods:
  // min(261, 1 + (P - 1) * max(30 div (P - 1), 5)), 1 pixel for one period
  // and none without periods (never negative, never a division by zero).
  static int LargeurBarrePeriodes(int nombrePeriodes);
  // The width a strip of a column of kind 2 needs with n letters (74 for
  // n = -1); 0 for another kind.
  static int LargeurNecessaire(int genre, int n);

  void DefinirBarre(bool avec, int nombrePeriodes);
  void DefinirCapacite(bool avec);
  void DefinirAucuneSeance(bool avec);
  void DefinirVerrou(bool avec);
  void DefinirDemiCarresMatiere(bool avec);
  void DefinirDemiCarresRessource(bool avec);
  void DefinirNombreLettres(int n);
  // The reasons given to the letters (hard ones within {3..28, 33..41}).
  void DefinirRaisonsLettres(TRaisons raisons);
  void DefinirRaisonsLettresAssouplies(TRaisons raisons);
  void DefinirRaisonsVerrou(TRaisons raisons);
  // A half of the fortnight (0 A, 1 B; 2 both for a subject); any other
  // half empties both and gives nothing.
  void DefinirRaisonsDemiRessource(int demi, TRaisons raisons);
  void DefinirRaisonsDemiMatiere(int demi, TRaisons raisons);

  int Largeur() const { return largeur_; }
  int LargeurBarre() const { return largeurBarre_; }
  int Lettres() const { return nombreLettres_; }
  TRaisons RaisonsLettre(int lettre) const;  // hard, 1 to Lettres()
  TRaisons RaisonsLettreAssouplies(int lettre) const;
  TRaisons RaisonsVerrou() const { return raisonsVerrou_; }
  TRaisons RaisonsDemiRessource(int demi) const;
  TRaisons RaisonsDemiMatiere(int demi) const;
  // The bar's share of each of n colours: colour i over [i*w, (i+1)*w - 1]
  // with w = the bar's width div n (none for n = 0).
  static std::vector<std::pair<int, int>> PartsBarre(int largeur, int n);

 private:
  void CalculerLargeur();
  bool barre_ = false, capacite_ = false, aucuneSeance_ = false, verrou_ = false,
       demiMatiere_ = false, demiRessource_ = false;
  int largeurBarre_ = 0, nombreLettres_ = 0, largeur_ = 0;
  TRaisons raisonsLettres_ = 0, raisonsLettresAssouplies_ = 0, raisonsVerrou_ = 0;
  TRaisons demisRessource_[2] = {0, 0}, demisMatiere_[2] = {0, 0};
};

void Initialiser();

// The colour that marks a resource by what keeps it from a place (0: none):
// red when it is unavailable there (44), orange when the A/B weeks are at
// odds (29 to 31), green when it is only busy (2). The swap window's squares
// and the free-resource chooser's bar share it.
std::uint32_t CouleurRaisonsRessource(TRaisons raisons);
// The same of the subject: red (42, 43), orange (32), green (1).
std::uint32_t CouleurRaisonsMatiere(TRaisons raisons);

}  // namespace zem::WinLegendeDiagnostic
