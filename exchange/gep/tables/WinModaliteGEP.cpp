/*
 * Describes the MODALITEGEP table and supplies the courses with their co-teaching answer. The
 * courses do not call this unit by name: Initialiser puts a function in WinCours::Services, which
 * goes from a modality of the base to its GEP modality and reads the flag there. Initialiser must
 * have run before the courses can get that answer from here.
 */
#include "exchange/gep/tables/WinModaliteGEP.h"

#include <utility>

#include "model/courses/WinCours.h"
#include "model/resources/WinModalite.h"

namespace zem::WinModaliteGEP {

namespace {

using M = TModaliteGEP;

TDescriptionTable Description() {
  TDescripteur<M> t("MODALITEGEP", CodeTable, "ModaliteGEP", "ModaliteGEP", "la modaliteGEP");
  t.TableGEP();
  t.Modificateur(ChampTraite, &M::Traite).Modificateur(ChampCoEns, &M::CoEns);
  // Code takes 1 + 2 bytes from 4, so Traite falls at 7 and CoEns at 8; the 8-byte layout below
  // stops just before CoEns.
  t.Disposition(TailleFichier)
      .Champ(&M::Ident, 0)
      .Champ(&M::Code, 4)
      .Champ(&M::Traite, 7)
      .Champ(&M::CoEns, 8)
      .Zeros(9, 3);
  t.Disposition(8, AvantVersion(11, 0, 1, 0))
      .Champ(&M::Ident, 0)
      .Champ(&M::Code, 4)
      .Champ(&M::Traite, 7);
  t.DispositionAncienFormat(4, AvantVersion(10)).Champ(&M::Code, 0).Champ(&M::Traite, 3);
  t.Index(IndexCode, true).Segment(&M::Code, Comparai::ComparaisonString);
  t.Decrire(DecrireCode, "Code", &M::Code)
      .Decrire(DecrireCoEns, "CoEns", &M::CoEns)
      .Decrire(DecrireTraite, "Traite", &M::Traite);
  t.D.ChampsLibelle = {DecrireCode};
  // Only the import makes and remakes modalities.
  t.D.SansSuppression = true;
  t.D.ClesDeFusion = {IndexCode};
  // A modality deleted all the same (forced) leaves the base's modalities
  // none and takes its services with it.
  t.Cascade("MODALITE.NumeroModaliteGEP").Cascade("SERVICEGEP.NumeroModalite");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TModaliteGEP>& Unite() {
  static TTableDe<TModaliteGEP> unite(Description());
  return unite;
}

bool AllerALaModaliteGEPDeCode(std::string_view code) {
  return Unite().AllerALaCle(IndexCode, [&](M& m) { m.Code = code; });
}

bool CreerModaliteGEP(std::string_view code) {
  return Unite().Creer([&](void* a) { static_cast<M*>(a)->Code = code; });
}

bool CoEnseignementModaliteGEP(std::uint32_t numero) {
  // The existence test comes first and cuts the expression short, so no field is read for a number
  // without a record.
  return Unite().Existe(numero) && Unite().Valeur(numero, &M::CoEns);
}

void Initialiser() {
  Unite().Reinitialiser();
  // The courses pass a modality of the base, not a GEP one: the two tables number their records
  // separately, hence the conversion before the flag is read.
  WinCours::Services.CoEnseignementModaliteGEP = [](std::uint32_t modalite) {
    return CoEnseignementModaliteGEP(WinModalite::ModaliteGEPModalite(modalite));
  };
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinModaliteGEP
