#pragma once
// The choosers the meeting commands open. The teachers to meet and a
// subject are chosen in the program's selection pop-up (which sits in the
// menus' library, above these screens: reached through the hooks below),
// beside the list they are asked from; the students to meet and which
// parents met apart meet in a list of rows over Annuler and Valider.

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>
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

// The program's selection pop-up, given by the menus: its caption and its
// cancel button's caption, shown beside a rectangle of the screen.
struct TServices {
  // The subjects (code, then name), one chosen: the subject, 0 when cancelled.
  std::function<std::uint32_t(const std::string& titre, const std::string& annuler,
                              const QRect& pres)>
      ChoisirMatiere;
  // The meetings' teachers (name and first name), several chosen: false when
  // cancelled or none chosen.
  std::function<bool(const std::string& titre, const std::string& annuler, const QRect& pres,
                     std::vector<std::uint32_t>& choisis)>
      ChoisirProfesseurs;
};
inline TServices Services;

// The services of the meeting commands. The teachers pop-up opens at the
// top left of the students list when it is shown (the teachers offered are
// those the pop-up lists there), the subject pop-up over the meetings list;
// else in the middle of the screen.
bool ChoisirProfesseurs(const std::vector<std::uint32_t>& offerts, std::vector<std::uint32_t>& choisis);
bool ChoisirEleves(std::vector<std::uint32_t>& eleves);
std::uint32_t ChoisirMatiere();
// The subject pop-up under another title and cancel caption, beside a
// rectangle of the screen.
std::uint32_t ChoisirMatiereAvec(const std::string& titre, const std::string& annuler,
                                 const QRect& pres);
// Where a chooser asked from a list of a kind opens: the list's top left
// corner, with the given size, in screen coordinates, when that list is
// shown; the middle of the screen otherwise.
QRect PresDeLaListe(std::uint8_t genreListe, QSize taille);
bool ChoisirResponsables(std::uint32_t eleve, int& choix);
void Initialiser();
void Finaliser();

}  // namespace FicChoixRessourcesRencontre
}  // namespace zem
