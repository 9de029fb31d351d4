#pragma once
// The choice lists of imported records that the correspondence buttons
// open: the list with its filter box ("only the records not yet linked"),
// whose state is remembered from one choice to the next, and the list of
// the GEP subjects no subject stands for, which has neither. Installed as
// the correspondence rules' chooser and as the lists' entries of a
// subject's GEP subject and a class's GEP division when the module starts.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/screens/ecrans/WinSelecRessourceGEP.h"
#include "ui/menu/XeDecoSelec.h"
#include "ui/skin/XeSelec.h"

namespace zem {

class TXeSkinCheckBox;
class TXeCustomCBRB;

// The frame above the rows: it answers the list for the selection object it
// holds, and its box sets the object's filter and lists again at once.
class TFrameDecoCorrespondanceGEP : public TXeDecoSelec {
  Q_OBJECT

 public:
  explicit TFrameDecoCorrespondanceGEP(TSelecRessourcesGEP& selection, QWidget* parent = nullptr);
  // The filter's state is kept for the next frame.
  ~TFrameDecoCorrespondanceGEP() override;

  bool Valider(TXeSelec& selec, const std::vector<std::int32_t>& choix) override {
    return selection_.Valider(selec, choix);
  }
  bool Remplir(TXeSelec& selec, std::vector<std::int32_t>& choix, int raison,
               int& nombre) override {
    return selection_.Remplir(selec, choix, raison, nombre);
  }
  void Attacher(TXeSelec& selec) override { selection_.Attacher(selec); }
  bool Nouveau(TXeSelec& selec) override { return selection_.Nouveau(selec); }
  void SelectionModifiee(TXeSelec& selec, const std::vector<std::int32_t>& choix) override {
    selection_.SelectionModifiee(selec, choix);
  }
  bool SelectionPermise(TXeSelec& selec, int ligne, int colonne) override {
    return selection_.SelectionPermise(selec, ligne, colonne);
  }

  void CBSansCorrespondanceClick(TXeCustomCBRB& Sender);
  TSelecRessourcesGEP& Selection() const { return selection_; }

  TXeSkinCheckBox* CBSansCorrespondance;

 private:
  TSelecRessourcesGEP& selection_;
};

// A choice list that draws each cell from its selection object, in the
// normal style.
class TXeSelecRessourceGEP : public TXeSelec {
  Q_OBJECT

 public:
  TXeSelecRessourceGEP(QWidget* owner, const TXebsSkinData* skin, TSelecRessourcesGEP& selection)
      : TXeSelec(owner, std::string(), skin), selection_(selection) {}
  TSelecRessourcesGEP& Selection() const { return selection_; }

 protected:
  std::string TexteCellule(int colonne, int ligne, bool marque) override;

 private:
  TSelecRessourcesGEP& selection_;
};

namespace FrameDecoCorrespondance {

// The filter's state handed from one frame to the next (off at start).
inline bool SansCorrespondanceMemorise = false;

// A row is drawn in bold: the filter is off and the row's record is not
// linked yet.
bool LigneEnGras(const TSelecRessourcesGEP& selection, int ligne);

// The choice in a list decorated with the filter box; true when validated,
// `numero` then the first record chosen (0: the none row or nothing).
bool ChoisirRessourceGEP(TSelecRessourcesGEP& selection, std::uint32_t& numero);
// The choice among the records of a kind of the establishment, none row
// first (the subjects without equivalent: ChoisirMatiereGEPSansEquivalent).
bool ChoisirRessourceGEPDeClasse(WinGEP::TChoixGEP genre, std::uint32_t etablissement,
                                 std::uint32_t& numero);
// The GEP groups compatible with the group; when there is none and the
// group has no GEP group, the user is told so and nothing is chosen.
bool ChoisirGroupeGEP(std::uint32_t groupe, std::uint32_t etablissement, std::uint32_t& numero);
// The GEP subjects no subject stands for, without none row nor filter.
bool ChoisirMatiereGEPSansEquivalent(std::uint32_t etablissement, std::uint32_t& numero);
// The lists' entries: a subject's GEP subject (in the subjects list's
// establishment, the main one when it names none) and a class's GEP
// division, chosen and linked; true when a choice was applied.
bool ChoisirMatiereGEPDeMatiere(std::uint32_t matiere);
bool ChoisirDivisionGEPDeClasse(std::uint32_t classe);

void Initialiser();
void Finaliser();

}  // namespace FrameDecoCorrespondance

}  // namespace zem
