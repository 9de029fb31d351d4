#pragma once
// The providers of the choice lists of imported records: each offers the
// records of one establishment (a none row first when asked), in the order
// of the table's index that begins with the establishment, optionally
// without the records a base resource already uses, and gives back the
// record numbers chosen. The generic choice list asks them for their rows;
// the texts of the cells and the in-use mark of a row come from them too.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ObjetInterfacable.h"
#include "ui/skin/XeSelec.h"

namespace zem {

class TSelecRessourcesGEP : public TObjetInterfacable, public INotifiableSelec {
 public:
  TSelecRessourcesGEP(std::uint32_t etablissement, bool avecAucun)
      : Etablissement(etablissement), AvecAucun(avecAucun) {}
  const char* NomClasse() const override { return "TSelecRessourcesGEP"; }

  std::uint32_t Etablissement;
  // The record numbers of the rows in display order; 0 is the none row.
  std::vector<std::uint32_t> Lignes;
  // The record numbers chosen at validation.
  std::vector<std::uint32_t> Choix;
  // Only the records no base resource uses yet.
  bool SansCorrespondance = false;
  bool AvecAucun;

  bool Valider(TXeSelec& selec, const std::vector<std::int32_t>& selection) override;
  // After "Nouveau" or a change of the filter (raison 1) the rows chosen
  // before stay chosen when they are still listed.
  bool Remplir(TXeSelec& selec, std::vector<std::int32_t>& selection, int raison,
               int& nombre) override;
  // The rows rebuilt; with `garderChoix` the rows chosen before stay chosen
  // when they are still listed, else only the rows that remain are kept.
  void Reconstruire(std::vector<std::int32_t>& selection, bool garderChoix);
  // The caption and the column widths.
  virtual void Configurer(TXeSelec& selec);
  // Configures the window, and has its list refuse the rows that cannot be
  // chosen (the generic list only asks whether a double click validates).
  void Attacher(TXeSelec& selec) override;
  bool SelectionPermise(TXeSelec&, int ligne, int) override { return PeutSelectionnerLigne(ligne); }
  virtual bool PeutSelectionnerLigne(int /*ligne*/) const { return true; }

  virtual std::string TexteCellule(int colonne, int ligne) const = 0;
  // Some base resource uses the row's record (never the none row).
  virtual bool EnCorrespondance(int ligne) const;
  int NombreLignes() const { return static_cast<int>(Lignes.size()); }

 protected:
  // The record numbers of the offered rows, after the none row.
  virtual void Lister() = 0;
  // Adds the record unless the filter hides it.
  void Proposer(std::uint32_t numero);
  virtual bool Utilise(std::uint32_t numero) const = 0;
  // The record whose choice the row stands for (0: none or no record).
  virtual std::uint32_t NumeroChoisi(int ligne) const;
  // The key of the caption and the column widths.
  virtual std::string CleTitre() const = 0;
  virtual std::vector<int> Largeurs() const = 0;
  // The text of the none row in that column (empty elsewhere).
  std::string TexteAucun(int colonne, int colonneAucun, const char* cle) const;
};

class TSelecMatiereGEP : public TSelecRessourcesGEP {
 public:
  using TSelecRessourcesGEP::TSelecRessourcesGEP;
  const char* NomClasse() const override { return "TSelecMatiereGEP"; }
  std::string TexteCellule(int colonne, int ligne) const override;

 protected:
  void Lister() override;
  bool Utilise(std::uint32_t numero) const override;
  std::string CleTitre() const override { return "WinSelecRessourceGEPMatieres"; }
  std::vector<int> Largeurs() const override { return {50, 160, 210}; }
  // The GEP subject is offered (all of the establishment here).
  virtual bool Offerte() const { return true; }
};

class TSelecProfesseurGEP : public TSelecRessourcesGEP {
 public:
  using TSelecRessourcesGEP::TSelecRessourcesGEP;
  const char* NomClasse() const override { return "TSelecProfesseurGEP"; }
  std::string TexteCellule(int colonne, int ligne) const override;

 protected:
  void Lister() override;
  bool Utilise(std::uint32_t numero) const override;
  std::string CleTitre() const override { return "WinSelecRessourceGEPProfesseurs"; }
  std::vector<int> Largeurs() const override { return {150, 150}; }
};

class TSelecClasseGEP : public TSelecRessourcesGEP {
 public:
  using TSelecRessourcesGEP::TSelecRessourcesGEP;
  const char* NomClasse() const override { return "TSelecClasseGEP"; }
  std::string TexteCellule(int colonne, int ligne) const override;

 protected:
  void Lister() override;
  bool Utilise(std::uint32_t numero) const override;
  std::string CleTitre() const override { return "WinSelecRessourceGEPClasses"; }
  std::vector<int> Largeurs() const override { return {140}; }
};

// One row of the compatible groups: a GEP group (0: the none row) or one of
// its divisions.
struct TypeGroupesEtCompo {
  std::uint32_t Numero;
  bool EstComposante;
};

class TSelecGroupeGEPCompatible : public TSelecRessourcesGEP {
 public:
  TSelecGroupeGEPCompatible(std::uint32_t etablissement, bool avecAucun, std::uint32_t groupe)
      : TSelecRessourcesGEP(etablissement, avecAucun), Groupe(groupe) {}
  const char* NomClasse() const override { return "TSelecGroupeGEPCompatible"; }

  std::uint32_t Groupe;
  std::vector<TypeGroupesEtCompo> GroupesEtCompo;

  bool PeutSelectionnerLigne(int ligne) const override;
  std::string TexteCellule(int colonne, int ligne) const override;
  bool EnCorrespondance(int ligne) const override;

 protected:
  void Lister() override;
  bool Utilise(std::uint32_t numero) const override;
  std::uint32_t NumeroChoisi(int ligne) const override;
  std::string CleTitre() const override { return "WinSelecRessourceGEPGroupes"; }
  std::vector<int> Largeurs() const override { return {140}; }

 private:
  // The GEP group a row belongs to (a division row: the group above it).
  std::uint32_t GroupeDeLigne(int ligne) const;
};

class TSelecMatiereGEPSansMatiereEquivalente : public TSelecMatiereGEP {
 public:
  using TSelecMatiereGEP::TSelecMatiereGEP;
  const char* NomClasse() const override { return "TSelecMatiereGEPSansMatiereEquivalente"; }

 protected:
  bool Offerte() const override;
};

namespace WinSelecRessourceGEP {
void Initialiser();
}

}  // namespace zem
