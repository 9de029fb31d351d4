#pragma once
// The print of the sent-SMS display (print number 9030100), as it is
// shown: the period line, the rows shown, flat or as the tree of totals at
// its depth, and the total cost of the period under them.

#include <cstdint>
#include <string>

#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TInfosAffichageSMSEnvoyes;
class TQRVCLReport;

class TFicheImpSMSEnvoyes : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  // The list data of the sent-SMS display, which it prints.
  explicit TFicheImpSMSEnvoyes(QWidget* parent = nullptr);

  // The period line: the name of the period chosen, or its two dates.
  void LibellePeriode(std::string& texte) const;
};

namespace FicImpSMSEnvoyes {

inline constexpr std::int32_t NumeroImpression = 9030100;

// A line of the print: a row of the list (TypeLigne 1, its level) or the
// closing total (2); each text cut to the length of its field.
struct TLigneImpressionSMS {
  std::uint32_t Numero = 0;
  std::uint8_t TypeLigne = 0;
  std::uint8_t NiveauLigne = 0;
  std::string Date, Classe, Destinataire, SMSType, Telephone, Etat, Nombre, Cout;
};

// The period line of a period's name (empty: none chosen) and dates.
std::string TextePeriode(const std::string& nom, double debut, double fin);
// The lines of the rows the data shows, then the closing total.
std::vector<TLigneImpressionSMS> ConstruireLignes(TInfosAffichageSMSEnvoyes& infos);
// The report set up for the data and the period line: its page, its
// columns, its lines. The number of lines; -1 when a page holds no line
// (said to the user).
int PreparerLignes(TQRVCLReport& report, TInfosAffichageSMSEnvoyes& infos,
                   const std::string& periode);

void Initialiser();

}  // namespace FicImpSMSEnvoyes
}  // namespace zem
