#pragma once
// The choice of the subjects to relax, class by class: for one family of
// subject rules (incompatibilities, forbidden successions or maximum hours
// of a subject), the classes that have such rules, and for the classes
// selected the subjects those rules name, ticked green when every selected
// class relaxes them, grey when some do. A tick writes or removes the
// relaxation links of the selected classes for every constraint type of the
// family at once.

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXebsSkinButton;

class TFicheAssouplissementParMatiere : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // The kinds of subject rules handled, as a bit set of the kinds: 7 the
  // incompatibilities, 8 the successions, 48 the maximum hours.
  TFicheAssouplissementParMatiere(QWidget* owner, std::uint8_t genresContraintes);
  ~TFicheAssouplissementParMatiere() override;

  QLabel* LabelCochez;
  QLabel* PanelLabelClasses;
  TXeSkinListe* ListeClasses;
  QLabel* PanelLabelMatieres;
  TXeSkinListe* ListeMatieres;
  TXebsSkinButton* ButtonValider;

  std::uint8_t GenresContraintes = 0;
  // The constraint types a tick relaxes.
  std::vector<std::uint8_t> TypesAssouplis;

  // The classes listed, by name; the subjects, in the order of the sort.
  struct TMatiereListee {
    std::uint32_t Matiere = 0;
    std::string Code;
    std::string Libelle;
    bool Visible = false;
    // Some selected class relaxes it (1), some does not (0).
    bool Assouplie = false;
    bool NonAssouplie = false;
  };
  std::vector<std::uint32_t> Classes;
  std::vector<TMatiereListee> Matieres;
  // 1 by label, 2 by code, 3 by tick.
  int ModeTri = 1;

  // The subjects shown (the visible ones, in the order of the sort).
  int NombreMatieresVisibles() const;
  const TMatiereListee& MatiereDeLigne(int ligne) const;
  // The number of shown subjects that some selected class relaxes.
  int NombreCochees() const { return cochees_; }

  // The handlers.
  void ListeClassesSurSelection();
  void BasculerMatiere(int ligne);
  void ListeMatieresSurTrierColonnes();

  // The constraint types of a set of kinds of subject rules.
  static std::vector<std::uint8_t> TypesDesGenres(std::uint8_t genres);

 private:
  void ConstruireListes();
  bool MatiereDansContraintesDeClasse(std::uint32_t classe, std::uint32_t matiere) const;
  void CalculerEtat(TMatiereListee& matiere) const;
  void Trier();
  std::vector<std::uint32_t> ClassesSelectionnees() const;
  QPixmap cocheVerte_, cocheGrise_;
  int cochees_ = 0;
};

namespace FicAssouplissementParMatiere {
void Initialiser();
}  // namespace FicAssouplissementParMatiere

}  // namespace zem
