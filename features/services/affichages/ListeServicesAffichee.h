#pragma once
// What the two services displays (of the classes, of the teachers) share:
// a skinned list over the service rows of WinServi (data row n is the n-th
// row of the display order), its columns declared from a table, its cells
// drawn with the row's texts, colours and pictures, its level buttons, the
// opening and closing of single rows, its hints, and the link between the
// rows selected and the course selection the course sheet shows.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/vclliste.h"

namespace zem {

class TXeSkinListe;
class TZemCustomList;

namespace ListeServicesAffichee {

// How a cell is drawn beyond its text.
enum class TDessin : std::uint8_t {
  Texte,       // the text, on the left
  Valeur,      // the text, on the right (a duration)
  Discipline,  // the code, then the label
  Duree,       // a value; the red cross on a row out of teaching
  Alternance,  // a value; red on a course of the default alternation
  Modalite,    // red when co-teaching is not admitted; the co-teaching picture
  Matiere,     // the picture of a child of a personalised course
};

struct TColonne {
  const char* Nom;
  const char* CleTitre;
  const char* CleBulle;
  int Largeur;                // declared
  std::array<int, 7> Tailles;  // by display size; 0: the declared width kept
  int Niveau;                  // 1 to 4: the colours of the row's level
  std::string (*Texte)(std::uint32_t ligne);
  TDessin Dessin;
};

class TListeServices {
 public:
  // The list, its number of level buttons and fixed rows.
  TListeServices(TXeSkinListe& liste, int niveaux, int lignesFixes);

  // The columns: the title of each drawn by `titre`, given the column's
  // name and its translated title.
  using TDessinTitre = std::function<void(TZemCustomList&, const std::string& nom,
                                          const std::string& titre, int ligne, const QRect&)>;
  void DefinirColonnes(const std::vector<TColonne>& colonnes, const TDessinTitre& titre);
  const std::vector<TColonne>& Colonnes() const { return colonnes_; }
  // The title of the column shown at a display position.
  std::string TitreColonne(int position) const;
  // The widths of a display size (1 to 7).
  void AppliquerTaille(int taille);

  // The service row of a grid row (0 for none).
  std::uint32_t LigneDeGrille(int ligne) const;

  // The rows again (their number), the course selection's rows selected.
  void Remplir();
  // The list's selection turned into the course selection; the rows of its
  // courses selected.
  void AppliquerSelection();
  // The rows of the course selection selected.
  void RestaurerSelection();
  // The rows under a grid row opened or closed (then the list again).
  void Basculer(int ligne);
  // The level button pressed.
  void DeployerAuNiveau();

  // Called after the rows changed (a level, a row opened): the display
  // repaints.
  std::function<void()> ApresChangement;

 private:
  TXeSkinListe& liste_;
  std::vector<TColonne> colonnes_;
  std::vector<std::string> titres_;
  bool enSelection_ = false;
};

}  // namespace ListeServicesAffichee
}  // namespace zem
