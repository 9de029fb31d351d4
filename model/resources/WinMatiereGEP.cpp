#include "model/resources/WinMatiereGEP.h"

#include <utility>

#include "framework/Garde.h"
#include "model/WinTraitement.h"

namespace zem::WinMatiereGEP {

namespace {

using M = TMatiereGEP;

// Set for the time of a deletion that leaves the subject links in place.
bool SansLiens = false;

std::uint32_t EtablissementPrincipal() { return UniteTable::NumeroParDefautDe("ETABLISSEMENT"); }

// An old record: its labels and flags at their offsets, the main
// establishment.
void AncienneDisposition(TDescripteur<M>& t, std::uint32_t taille, TBorneVersion borne,
                         std::uint32_t libelle, std::uint32_t largeurLibelle,
                         std::uint32_t libelleLong, std::int32_t etp, std::uint32_t traite) {
  t.DispositionAncienFormat(taille, borne)
      .Champ(&M::Matricule, 0)
      .Champ(&M::Code, 7)
      .Champ(&M::Libelle, libelle, largeurLibelle)
      .Champ(&M::LibelleLong, libelleLong)
      .Champ(&M::Traite, traite)
      .ApresDecodage([](const std::uint8_t*, M& m) {
        m.Etablissement = EtablissementPrincipal();
        return true;
      });
  if (etp >= 0) t.Champ(&M::ETP, static_cast<std::uint32_t>(etp));
}

TDescriptionTable Description() {
  TDescripteur<M> t("MATIEREGEP", CodeTable, "MatiereGEP", "MatiereGEP", "la Matiere GEP");
  t.TableGEP();
  t.D.LibelleCorrection = "a Matiere GEP";
  t.Modificateur(ChampMatricule, &M::Matricule)
      .Modificateur(ChampCode, &M::Code)
      .Modificateur(ChampLibelle, &M::Libelle)
      .Modificateur(ChampLibelleLong, &M::LibelleLong)
      .Modificateur(ChampETP, &M::ETP)
      .Modificateur(ChampTraite, &M::Traite)
      .Modificateur(ChampEtablissement, &M::Etablissement);
  // An establishment that goes leaves its GEP subjects to the main one, as
  // the check would.
  t.Reference(&M::Etablissement, "NumeroEtablissement", "ETABLISSEMENT",
              {.Champ = ChampEtablissement, .Suppression = TSuppression::RetablirParDefaut});
  const auto champs = [&t] {
    t.Champ(&M::Ident, 0)
        .Champ(&M::Matricule, 4)
        .Champ(&M::Code, 11)
        .Champ(&M::Libelle, 18)
        .Champ(&M::LibelleLong, 44)
        .Champ(&M::ETP, 85)
        .Champ(&M::Traite, 86)
        .Zeros(87, 1);
  };
  t.Disposition(TailleFichier);
  champs();
  t.Champ(&M::Etablissement, 88);
  t.Disposition(88, AvantVersion(11));
  champs();
  t.ApresDecodage([](const std::uint8_t*, M& m) {
    m.Etablissement = EtablissementPrincipal();
    return true;
  });
  AncienneDisposition(t, 69, AvantVersion(7), 14, 13, 27, -1, 68);
  AncienneDisposition(t, 70, AvantVersion(8, 0, 3, 0), 14, 13, 27, 68, 69);
  AncienneDisposition(t, 78, AvantVersion(8, 5, 1, 0), 14, 21, 35, 76, 77);
  AncienneDisposition(t, 83, AvantVersion(10), 14, 26, 40, 81, 82);

  t.Index(IndexCode, true)
      .Segment(&M::Etablissement, Comparai::ComparaisonCardinaux)
      .Segment(&M::Code, Comparai::ComparaisonString);
  t.Index(IndexMatricule, true)
      .Segment(&M::Etablissement, Comparai::ComparaisonCardinaux)
      .Segment(&M::Matricule, Comparai::ComparaisonString);
  t.Index(IndexLibelleLong, false).Segment(&M::LibelleLong, Comparai::ComparaisonString);
  t.Index(IndexLibelle, false).Segment(&M::Libelle, Comparai::ComparaisonString);

  t.Decrire(DecrireMatricule, "Matricule", &M::Matricule)
      .Decrire(DecrireCode, "Code", &M::Code)
      .Decrire(DecrireLibelle, "Libelle", &M::Libelle)
      .Decrire(DecrireLibelleLong, "LibelleLong", &M::LibelleLong)
      .Decrire(DecrireETP, "ETP", &M::ETP)
      .Decrire(DecrireTraite, "Traite", &M::Traite)
      .Decrire(DecrireEtablissement, "Etablissement", &M::Etablissement,
               TGenreAffichage::LibelleReference);
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.Initialiser = [](void* a) { static_cast<M*>(a)->Etablissement = EtablissementPrincipal(); };
  // A second record of a key an old file already gave stands for the first.
  t.D.DoublonAncienVersExistant = true;
  // A merged GEP subject whose key is taken is the target's of the same
  // code, else of the same matricule.
  t.D.ClesDeFusion = {IndexCode, IndexMatricule};
  // The subjects linked to it lose that link, unless the deletion keeps them.
  t.Cascade("RELATIONMATIEREMATIEREGEP.NumeroMatiereGEP");
  // Its formations' links go with it.
  t.Cascade("RELATIONMATIEREMEFGEP.NumeroMatiere");
  // Its services go, and the courses' links to them.
  t.Cascade("SERVICEGEP.NumeroMatiere");
  // Its students' links to it go.
  t.Cascade("RELATIONMATIEREELEVEGEP.NumeroMatiereGEP");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TMatiereGEP>& Unite() {
  static TTableDe<TMatiereGEP> unite(Description());
  return unite;
}

bool AllerALaMatiereGEPDeCode(std::uint32_t etablissement, std::string_view code) {
  return Unite().AllerALaCle(IndexCode, [&](M& m) {
    m.Etablissement = etablissement;
    m.Code = code;
  });
}

bool AllerALaMatiereGEPDeMatricule(std::uint32_t etablissement, std::string_view matricule) {
  return Unite().AllerALaCle(IndexMatricule, [&](M& m) {
    m.Etablissement = etablissement;
    m.Matricule = matricule;
  });
}

bool EstMatiereGEPDEtablissement(std::uint32_t numero, std::uint32_t etablissement) {
  return Unite().Existe(numero) && EtablissementMatiereGEP(numero) == etablissement;
}

bool ParcourirMatieresGEPDEtablissement(std::uint32_t etablissement,
                                        const std::function<bool()>& action) {
  return Unite().Parcourir(IndexCode, action, [&] { return EtablissementEgal(etablissement); });
}

bool EtablissementEgal(std::uint32_t etablissement) {
  return Unite().NumeroCourant() != 0 && Unite().Tampon()->Etablissement == etablissement;
}

bool ETPEgal(bool etp) { return Unite().NumeroCourant() != 0 && Unite().Tampon()->ETP == etp; }

std::string TexteEtablissementMatiereGEPCourante() {
  return Unite().TexteCourant(&M::Etablissement, TGenreAffichage::LibelleReference);
}

bool SupprimerMatiereGEPCourante(bool forcer, bool supprimerLiens) {
  const TGarde<bool> garde(SansLiens, !supprimerLiens);
  return Unite().SupprimerCourant(forcer);
}

bool LiensSupprimes() { return !SansLiens; }

void Initialiser() {
  Unite().Reinitialiser();
  SansLiens = false;
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinMatiereGEP
