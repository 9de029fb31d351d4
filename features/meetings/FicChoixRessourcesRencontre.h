#pragma once
// The choosers the meeting commands open: the teachers to meet, the
// students to meet, a subject, and which parents met apart meet, each a
// list of rows over Annuler and Valider.

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFormArrondie.h"

class QListWidget;

namespace zem {

class TXebsSkinButton;

class TFicheChoixRessourcesRencontre : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  TFicheChoixRessourcesRencontre(const std::string& titre, const std::string& annuler,
                                 bool multiple, QWidget* owner = nullptr);

  QListWidget* Liste;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;

  void Ajouter(const std::string& texte, std::uint32_t numero, bool coche = false);
  // The numbers of the rows chosen, in row order.
  std::vector<std::uint32_t> Choisis() const;
  // Shown modally; true when validated with a row chosen.
  bool Choisir();
};

namespace FicChoixRessourcesRencontre {

// The services of the meeting commands.
bool ChoisirProfesseurs(const std::vector<std::uint32_t>& offerts, std::vector<std::uint32_t>& choisis);
bool ChoisirEleves(std::vector<std::uint32_t>& eleves);
std::uint32_t ChoisirMatiere();
// The same chooser under another title and cancel caption, over a window.
std::uint32_t ChoisirMatiereAvec(const std::string& titre, const std::string& annuler,
                                 QWidget* owner);
bool ChoisirResponsables(std::uint32_t eleve, int& choix);
void Initialiser();

}  // namespace FicChoixRessourcesRencontre
}  // namespace zem
