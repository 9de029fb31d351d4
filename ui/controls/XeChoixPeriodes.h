#pragma once
// The period chooser: one row per calendar spanning the school year's
// weeks, each row showing its periods as coloured week ranges named by
// their owner, the weeks its periods do not cover greyed, and the weeks
// chosen framed; a caption on the left and the first and last day of the
// year below. A click in a row asks the owner for the period of the week
// range under the pointer; the owner answers the weeks to show chosen.
//
// Rows are numbered from 1 (the calendar's rank); an operation on a row out
// of range is ignored.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "ui/controls/graphpan.h"

namespace zem {

class TXeChoixPeriodes : public QWidget {
  Q_OBJECT

 public:
  explicit TXeChoixPeriodes(QWidget* parent = nullptr);

  std::string Libelle;
  int NombreCalendrier() const { return static_cast<int>(rangees_.size()); }
  void SetNombreCalendrier(int n);
  // The first and last day shown under the rows (texts).
  void SetPremierJour(const std::string& jour);
  void SetDernierJour(const std::string& jour);
  bool Selectionne() const { return selectionne_; }
  void SetSelectionne(bool valeur);
  void ViderCalendrier(int rang);
  void AjouterPeriode(int rang, const TypeDomaineHebdomadaire& semaines);
  void SetSemainesCalendrier(int rang, const TypeDomaineHebdomadaire& semaines);
  void SetSemainesCouvertes(int rang, const TypeDomaineHebdomadaire& semaines);
  // The text is narrower than the width the weeks take on a row.
  bool TexteTientDansSemaines(const std::string& texte, const TypeDomaineHebdomadaire& s) const;
  // Where a row shows a week range (its first to its last week).
  QRect RectSemaines(int rang, const TypeDomaineHebdomadaire& semaines) const;

  // The weeks picked in a row (the owner sets those to show chosen); the
  // name, the hint and the colour of a range of a row.
  std::function<void(TXeChoixPeriodes& Sender, int rang, TypeDomaineHebdomadaire& semaines)>
      SurSelectionPeriode;
  std::function<void(TXeChoixPeriodes&Sender, int rang, const TypeDomaineHebdomadaire&semaines,
                     std::string&texte)>
      SurAccederNomPeriode, SurAccederInfoFantome;
  std::function<TColor(TXeChoixPeriodes& Sender, int rang, const TypeDomaineHebdomadaire& s)>
      SurAccederCouleurPeriode;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  struct TRangee {
    std::vector<TypeDomaineHebdomadaire> Periodes;
    TypeDomaineHebdomadaire Choisies, Couvertes;
  };
  TRangee* Rangee(int rang);
  QRect ZoneRangees() const;
  QRect RectRangee(int rang) const;
  // The row and week under a point (0 when none), and the range there.
  bool SousLePoint(QPoint p, int& rang, TypeDomaineHebdomadaire& semaines) const;
  std::vector<TRangee> rangees_;
  std::string premierJour_, dernierJour_;
  bool selectionne_ = false;
};

}  // namespace zem
