/*
 * Transfers the staged records of the students exports into the GEP tables of the base. The
 * descriptors set a transferring class beside each plain reading class it replaces; a Transferer
 * then fills a table's buffer, inserts, and when the insertion is refused goes to the record
 * already there. The base number so obtained is handed to Correspondre, and later transfers get it
 * back through Staging or Correspondance. Referred records therefore go first: subjects, contracts
 * and formations before structures, and all of these before the students' own links. The tables'
 * buffers and current records are shared state, so values needed after a move are copied
 * beforehand.
 */
#include "exchange/objectmodel/sconet/ArticlesDbSconetZEM.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_set>

#include "exchange/objectmodel/sconet/ArticlesSconetCommuns.h"
#include "exchange/objectmodel/sconet/ArticlesSconetNomenclatures.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/LecteursGEPEleves.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/objectmodel/xml/ConversionBaseDbXML.h"
#include "framework/Format.h"
#include "framework/MethodesChaine.h"
#include "framework/Traduction.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinLieu.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/objectmodel/sconet/ArticlesSconetStructures.h"
#include "exchange/objectmodel/xml/TableDbXML.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem {

namespace {

// Keeps at most `capacite` bytes, the room of the field it is meant for: "ABCDEFG" with 6 gives
// "ABCDEF", and a shorter or empty text comes back whole. Texts later used to search for a record
// are cut the same way, so that they compare equal to what was stored.
std::string Coupe(const std::string& texte, std::size_t capacite) {
  return texte.substr(0, std::min(texte.size(), capacite));
}

}  // namespace

namespace {

// The descriptor of a class with a transfer. The class it derives keeps the
// lookup index of the table: the codes of other records are searched through
// it, so it is the one that defines the index, and this one takes its numbers.
template <class A>
class TClasseArticleSconetZEM : public TClasseArticleSconetDe<A> {
 public:
  // The description is copied from the parent, so elements, fields and keys are those of the
  // reading class, and a change there needs no change here. No property is added, hence the null
  // list and the 0. The parent must be fully constructed before this runs.
  TClasseArticleSconetZEM(const char* nom, const TClasseArticleSconet& parent)
      : TClasseArticleSconetDe<A>(nom, &parent, nullptr, 0, parent.Description()),
        parent_(parent) {}
  // The parent's call has to come first: its numbers are settled while it defines the table's
  // index, and copied earlier they could still be 0. They are stored although the method is const,
  // which is why the base class declares them mutable.
  void DefinirIndex(TTable& table) const override {
    parent_.DefinirIndex(table);
    this->indexCle_ = parent_.IndexCle();
    this->index2_ = parent_.Index2();
  }

 private:
  // Held by reference and not owned: the parent descriptor has to outlive this one.
  const TClasseArticleSconet& parent_;
};

}  // namespace

// The descriptor is a static of the function, so it is built at the first call and not during the
// program's start, when the parent whose description it copies might not exist yet. Later calls
// give the same object, so its address can serve as the identity of the class.
#define ZEM_CLASSE_SCONET_ZEM(Nom, Parent)                                            \
  const TClasseArticleSconet& Classe##Nom##ZEM() {                                     \
    static const TClasseArticleSconetZEM<Nom##ZEM> classe(#Nom "ZEM", Classe##Parent); \
    return classe;                                                                     \
  }
// The first argument makes both names: this line defines ClasseTArticleDbSconetBEECommunUAJZEM()
// and names the class "TArticleDbSconetBEECommunUAJZEM". The second names the reading descriptor
// to derive from. A new transfer needs a line here, a C++ class with the ZEM ending and a pair in
// Remplacements.
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEECommunUAJ, TArticleDbSconetBEECommunUAJ)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEENomencMatiere, TArticleDbSconetBEENomencMatiere)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEENomencContrat, TArticleDbSconetBEENomencContrat)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEStructDivision, TArticleDbSconetBEEStructDivision)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEENomencMEF, TArticleDbSconetBEENomencMEF)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEENomencProgramme, TArticleDbSconetBEENomencProgramme)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEStructGroupe, TArticleDbSconetBEEStructGroupe)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEStructDivisionsAppartenance,
                      TArticleDbSconetBEEStructDivisionsAppartenance)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEEleveEleve, TArticleDbSconetBEEEleveEleve)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEEleveStructures, TArticleDbSconetBEEEleveStructures)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEEleveOptionEleve, TArticleDbSconetBEEEleveOptionEleve)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEERespResponsableEleve,
                      TArticleDbSconetBEERespResponsableEleve)
// Read under its class's own spelling.
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEStructMEFAppartenance,
                      TArticleDbSconetBEEStructMEFAppartenace)
#undef ZEM_CLASSE_SCONET_ZEM

namespace ArticlesDbSconetZEM {

// Pairs of a reading descriptor and the one with a transfer that takes its place. Persons and
// addresses have no pair: the transfers of the students and of the guardian links read them where
// they need them. Both pointers of a pair stay valid for the whole run, the second being a
// function's static.
const std::vector<TRemplacement>& Remplacements() {
  static const std::vector<TRemplacement> liste = {
      {&ClasseTArticleDbSconetBEECommunUAJ, &ClasseTArticleDbSconetBEECommunUAJZEM()},
      {&ClasseTArticleDbSconetBEENomencMatiere, &ClasseTArticleDbSconetBEENomencMatiereZEM()},
      {&ClasseTArticleDbSconetBEENomencContrat, &ClasseTArticleDbSconetBEENomencContratZEM()},
      {&ClasseTArticleDbSconetBEEStructDivision, &ClasseTArticleDbSconetBEEStructDivisionZEM()},
      {&ClasseTArticleDbSconetBEENomencMEF, &ClasseTArticleDbSconetBEENomencMEFZEM()},
      {&ClasseTArticleDbSconetBEEStructMEFAppartenace,
       &ClasseTArticleDbSconetBEEStructMEFAppartenanceZEM()},
      {&ClasseTArticleDbSconetBEENomencProgramme, &ClasseTArticleDbSconetBEENomencProgrammeZEM()},
      {&ClasseTArticleDbSconetBEEStructGroupe, &ClasseTArticleDbSconetBEEStructGroupeZEM()},
      {&ClasseTArticleDbSconetBEEStructDivisionsAppartenance,
       &ClasseTArticleDbSconetBEEStructDivisionsAppartenanceZEM()},
      {&ClasseTArticleDbSconetBEEEleveEleve, &ClasseTArticleDbSconetBEEEleveEleveZEM()},
      {&ClasseTArticleDbSconetBEEEleveStructures, &ClasseTArticleDbSconetBEEEleveStructuresZEM()},
      {&ClasseTArticleDbSconetBEEEleveOptionEleve, &ClasseTArticleDbSconetBEEEleveOptionEleveZEM()},
      {&ClasseTArticleDbSconetBEERespResponsableEleve,
       &ClasseTArticleDbSconetBEERespResponsableEleveZEM()},
  };
  return liste;
}

// Used for telephone numbers, which the files may write with blanks or dots: "01 23.45" gives
// "012345". A text without digits gives an empty one.
std::string ChiffresSeuls(std::string texte) {
  // The set names what to delete, so it starts full and loses the ten digits. It is built once, at
  // the first call.
  static const EnsembleOctets autres = [] {
    EnsembleOctets e = EnsembleOctets::Plein();
    for (int c = '0'; c <= '9'; ++c) e.Exclure(c);
    return e;
  }();
  TMethodesChaine::SupprimerCaracteres(texte, autres);
  return texte;
}

// Works on the current guardian, which the caller must have reached beforehand. Names, first
// address and civility are left alone: they are what the guardian was found by.
void MettreAJourResponsableGEP(const TResponsableGEP& lu) {
  namespace R = WinResponsableGEP;
  R::ModifierAdresse2ResponsableGEPCourant(lu.Adresse2.str());
  R::ModifierCodePostalResponsableGEPCourant(lu.CodePostal.str());
  R::ModifierVilleResponsableGEPCourant(lu.Ville.str());
  R::ModifierTelephoneResponsableGEPCourant(lu.Telephone.str());
  R::ModifierTelephonePortableResponsableGEPCourant(lu.TelephonePortable.str());
  R::ModifierAutreTelephoneResponsableGEPCourant(lu.AutreTelephone.str());
  R::ModifierAvecSMSResponsableGEPCourant(lu.AvecSMS);
  R::ModifierEMailResponsableGEPCourant(lu.EMail.str());
}

}  // namespace ArticlesDbSconetZEM

// --- What the transfers share ---------------------------------------------------------

template <class B>
TBaseDbXMLSconetZEM* TArticleDbSconetZEMDe<B>::BaseZEM() const {
  // Null when there is no base or when it is of another class, so callers test the result before
  // using what this base adds.
  return dynamic_cast<TBaseDbXMLSconetZEM*>(this->Base);
}

namespace {

// Deletes every record of the unit that the test picks out; the current
// record is lost.
template <class Rec>
void SupprimerSi(TTableDe<Rec>& unite, const std::function<bool(const Rec&)>& choisir) {
  // The test is given a copy, and a record is made current only once chosen, since the deletion
  // acts on the current record. A number that can no longer be copied or reached is passed over.
  Rec r{};
  for (std::uint32_t n : unite.NumerosDansLOrdre(1))
    if (unite.CopierArticle(n, &r) && choisir(r) && unite.AllerA(n)) unite.SupprimerCourant(false);
}

// The establishment a structure of that RNE goes into: none when the base
// has no establishment of that RNE; the current one's position kept.
std::uint32_t EtablissementDeStructure(const std::string& rne) {
  namespace E = WinEtablissement;
  // 0 tells the caller to leave the structure out, which is not an error.
  if (!E::ExisteNumeroRNE(rne)) return 0;
  const std::uint32_t courant = E::NumeroEtablissementCourant();
  // The current establishment is the fallback should the move fail although the RNE exists.
  std::uint32_t numero = courant;
  if (E::AllerALEtablissementDeNumeroRNE(rne)) numero = E::NumeroEtablissementCourant();
  // With establishment 3 current and the RNE belonging to 5, the result is 5 and 3 is current
  // again. When none was current there is nothing to go back to, and the one found stays current.
  if (courant != 0) E::AllerALEtablissement(courant);
  return numero;
}

}  // namespace

// --- The establishment ------------------------------------------------------------------

namespace {
// Fields of the common file's establishment record.
enum : int { UAJDenomPrinc = 2, UAJLigne1 = 6, UAJTelephone = 12, UAJCodePostal = 18,
             UAJCommune = 19 };
// A field of a commune's record, read for the establishment's town and again for a student's
// birthplace.
constexpr int CommuneLibelleLong = 2;
}  // namespace

// Inserts nothing: the file's establishment is written over the current one, so the right one must
// be current before the call.
PErreurStatut TArticleDbSconetBEECommunUAJZEM::Transferer() {
  namespace E = WinEtablissement;
  if (TBaseDbXMLSconetZEM* base = BaseZEM()) base->AjouterEtablissement(E::NumeroEtablissementCourant());
  // The address starts with its first line even when that one is empty.
  std::string adresse = LireChaine(UAJLigne1);
  // Lines two to four are joined by a blank and empty ones are skipped: "1 rue A", "", "Bat B", ""
  // gives "1 rue A Bat B".
  for (int ligne = UAJLigne1 + 1; ligne <= UAJLigne1 + 3; ++ligne)
    if (!LireChaine(ligne).empty()) adresse += " " + LireChaine(ligne);
  // Stays empty when the communes were not read or the commune is not among them.
  std::string ville;
  if (TTableDbXML* communes = TableDeClasse(ClasseTArticleDbSconetBEEGeoCommune))
    if (TArticle* commune = communes->Article(LireCardinal(UAJCommune)))
      ville = commune->LireChaine(CommuneLibelleLong);
  // Through the setters: each change goes by the change protocol, so it can
  // be undone and marks the base modified, like an entry by the user.
  E::ModifierNomEtablissementCourant(Coupe(LireChaine(UAJDenomPrinc), 255));
  E::ModifierAdresseEtablissementCourant(Coupe(adresse, 255));
  E::ModifierCPEtablissementCourant(Coupe(LireChaine(UAJCodePostal), 5));
  // The town alone is spared when the file gives none; the other fields take the file's text even
  // when it is empty.
  if (!ville.empty()) E::ModifierVilleEtablissementCourant(Coupe(ville, 30));
  E::ModifierTelSecretariatEtablissementCourant(Coupe(LireChaine(UAJTelephone), 20));
  return nullptr;
}

// --- Subjects and contracts -----------------------------------------------------------

namespace {
// Field numbers are positions in the list of fields of the reading class's description, so they
// must follow any change in the order of that list.
enum : int { MatiereCode = 0, MatiereGestion = 1, MatiereCourt = 2, MatiereLong = 3 };
enum : int { ContratCode = 0, ContratCourt = 1, ContratLong = 2 };
}  // namespace

// A subject is recognised in the base by its establishment and its Code, not by its Matricule, so
// a subject found again can receive a new Matricule from the file.
PErreurStatut TArticleDbSconetBEENomencMatiereZEM::Transferer() {
  namespace M = WinMatiereGEP;
  TMatiereGEP& m = *M::Unite().Tampon();
  M::InitialiserMatiereGEP(m);
  // The two codes must not be swapped: the record's own code goes to Matricule, while the
  // management code goes to Code, the one the search below uses.
  m.Matricule = Coupe(LireChaine(MatiereCode), 6);
  m.Code = Coupe(LireChaine(MatiereGestion), 6);
  m.Libelle = Coupe(LireChaine(MatiereCourt), 25);
  m.LibelleLong = Coupe(LireChaine(MatiereLong), 40);
  m.Etablissement = WinEtablissement::NumeroEtablissementCourant();
  // A copy, because `m` is the table's buffer: going to another record after a refused insertion
  // replaces its content, and the file's values would be lost.
  const TMatiereGEP lue = m;
  // A refusal is taken to mean that the subject exists already. It is then reached and given the
  // file's values; the chain stops at the first step that fails and the transfer reports an error.
  if (!M::InsererMatiereGEPCourante()) {
    if (!M::AllerALaMatiereGEPDeCode(lue.Etablissement, lue.Code.str()) ||
        !M::ModifierMatriculeMatiereGEPCourante(lue.Matricule.str()) ||
        !M::ModifierLibelleMatiereGEPCourante(lue.Libelle.str()) ||
        !M::ModifierLibelleLongMatiereGEPCourante(lue.LibelleLong.str()))
      return ErreurTransfert();
  }
  // On both paths the subject is the current record here, whether just inserted or found, so its
  // number is the one to note.
  Correspondre(M::Unite().NumeroCourant());
  return nullptr;
}

PErreurStatut TArticleDbSconetBEENomencContratZEM::Transferer() {
  namespace C = WinContrat;
  TContrat& c = *C::Unite().Tampon();
  C::InitialiserContrat(c);
  // The staging table keeps one character of the code.
  const std::string code = Coupe(LireChaine(ContratCode), 1);
  // With one character kept, "AB" and "AC" both become "A", and the second may end on the contract
  // made for the first.
  c.Code = code;
  c.LabelCourt = Coupe(LireChaine(ContratCourt), 10);
  c.LabelLong = Coupe(LireChaine(ContratLong), 40);
  // A contract found again keeps its labels, unlike a subject: the file's labels serve for a new
  // contract only.
  if (!C::InsererContratCourant() && !C::AllerAuContratDeCode(code)) return ErreurTransfert();
  Correspondre(C::Unite().NumeroCourant());
  return nullptr;
}

// --- Formations and their subjects --------------------------------------------------

namespace {
enum : int { MEFCode = 0, MEFFormation = 1, MEFSpecialite = 2, MEFLong = 3, MEFEdition = 4 };
enum : int { ProgrammeMEF = 0, ProgrammeMatiere = 1, ProgrammeModalite = 2, ProgrammeHoraire = 3 };

// The comparison is exact, so an empty, unknown or lower-case code gives 0, and "O" gives 2.
std::uint8_t ModaliteDElection(const std::string& code) {
  if (code == "S") return 1;
  if (code == "O") return 2;
  if (code == "F") return 3;
  if (code == "N") return 4;
  if (code == "X") return 5;
  return 0;
}
}  // namespace

// Follows the subjects' pattern, with a key of two parts: the formation and the speciality codes
// together, so two formations may share the first code.
PErreurStatut TArticleDbSconetBEENomencMEFZEM::Transferer() {
  namespace F = WinMEFGEP;
  TMEFGEP& f = *F::Unite().Tampon();
  F::InitialiserMEFGEP(f);
  f.Matricule = Coupe(LireChaine(MEFCode), 11);
  f.Code = Coupe(LireChaine(MEFFormation), 6);
  f.Code2 = Coupe(LireChaine(MEFSpecialite), 5);
  f.Libelle = Coupe(LireChaine(MEFEdition), 6);
  f.LibelleLong = Coupe(LireChaine(MEFLong), 40);
  // Copied out of the buffer before the insertion, since the search and the setters below need the
  // file's values after the buffer has changed.
  const TMEFGEP lue = f;
  if (!F::InsererMEFGEPCourant()) {
    if (!F::AllerAuMEFGEPDeCode(lue.Code.str(), lue.Code2.str()) ||
        !F::ModifierMatriculeMEFGEPCourant(lue.Matricule.str()) ||
        !F::ModifierLibelleMEFGEPCourant(lue.Libelle.str()) ||
        !F::ModifierLibelleLongMEFGEPCourant(lue.LibelleLong.str()))
      return ErreurTransfert();
  }
  // The links to subjects of this formation are deleted next, so its programmes must be
  // transferred after it; were the formation to go last, it would wipe the links they had just
  // made.
  const std::uint32_t formation = F::Unite().NumeroCourant();
  // The file's programmes make the formation's subjects again.
  SupprimerSi<TRelationMatiereMEFGEP>(
      WinRelationMatiereMEFGEP::Unite(),
      [formation](const TRelationMatiereMEFGEP& r) { return r.MEFGEP == formation; });
  Correspondre(formation);
  return nullptr;
}

// Joins a subject to a formation. Both must have been transferred already, or the record is
// refused with an error.
PErreurStatut TArticleDbSconetBEENomencProgrammeZEM::Transferer() {
  namespace R = WinRelationMatiereMEFGEP;
  std::uint32_t matiere = 0, formation = 0;
  if (!Staging(ClasseTArticleDbSconetBEENomencMatiere, ProgrammeMatiere, matiere) ||
      !Staging(ClasseTArticleDbSconetBEENomencMEF, ProgrammeMEF, formation))
    return ErreurTransfert();
  TRelationMatiereMEFGEP& r = *R::Unite().Tampon();
  R::InitialiserRelationMatiereMEFGEP(r);
  r.MatiereGEP = matiere;
  r.MEFGEP = formation;
  r.DureeService = GEPdeDBF::DureeGEPVersDuree(LireReel(ProgrammeHoraire));
  r.ModaliteDElection = ModaliteDElection(LireChaine(ProgrammeModalite));
  // Subject, formation and modality together identify a link, and the modality is copied because
  // the search needs it once the buffer may have changed. A second programme with the same three
  // falls on the first link, whose duration stands.
  const std::uint8_t modalite = r.ModaliteDElection;
  if (!R::InsererRelationMatiereMEFGEPCourante() &&
      !R::AllerALaRelationMatiereMEFGEP(matiere, formation, modalite))
    return ErreurTransfert();
  Correspondre(R::Unite().NumeroCourant());
  return nullptr;
}

// --- Divisions, groups and their links ------------------------------------------------

namespace {
enum : int { StructureCode = 0, StructureContrat = 2, StructureRNE = 3 };
enum : int { AppartenanceMEF = 0, AppartenanceStructure = 1, AppartenanceEstGroupe = 2 };
enum : int { CompositionDivision = 0, CompositionGroupe = 1 };
}  // namespace

PErreurStatut TArticleDbSconetBEEStructDivisionZEM::Transferer() {
  namespace D = WinDivisionGEP;
  // A class of another school of the files is not this base's.
  const std::uint32_t etablissement = EtablissementDeStructure(LireChaine(StructureRNE));
  // Leaves without an error and without noting a base number, so nothing in the base answers for
  // this structure.
  if (etablissement == 0) return nullptr;
  std::uint32_t contrat = 0;
  // The contract is optional: the result is deliberately not tested, and a division whose contract
  // is not found is transferred all the same.
  Staging(ClasseTArticleDbSconetBEENomencContrat, StructureContrat, contrat);
  TDivisionGEP& d = *D::Unite().Tampon();
  D::InitialiserDivisionGEP(d);
  d.Nom = Coupe(LireChaine(StructureCode), 16);
  // Divisions and parts of divisions share one table, told apart by this flag. The search below
  // passes false for the same reason, so that a part of the same name is not taken for the
  // division.
  d.Partie = false;
  d.Contrat = contrat;
  d.Etablissement = etablissement;
  // Read back from the field, so that the search uses exactly what was stored, and copied before
  // the buffer changes.
  const std::string nom = d.Nom.str();
  if (!D::InsererDivisionGEPCourante() && !D::AllerALaDivisionGEP(etablissement, false, nom))
    return ErreurTransfert();
  const std::uint32_t division = D::Unite().NumeroCourant();
  // The file's formations and groups make the division's links and parts again.
  SupprimerSi<TRelationDivisionMEFGEP>(
      WinRelationDivisionMEFGEP::Unite(),
      [division](const TRelationDivisionMEFGEP& r) { return r.DivisionGEP == division; });
  // The parts are listed first and deleted afterwards: deleting during the walk would alter the
  // links being walked and move the current record. Returning false lets the walk go on.
  std::vector<std::uint32_t> parties;
  WinRelationGroupeDivisionGEP::ParcourirPartiesDeDivisionGEP(division, [&parties] {
    parties.push_back(D::Unite().NumeroCourant());
    return false;
  });
  // A part that can no longer be reached is passed over.
  for (std::uint32_t partie : parties)
    if (D::Unite().AllerA(partie)) D::Unite().SupprimerCourant(false);
  Correspondre(division);
  // Noted last, so that an establishment counts only through a structure that did get in.
  if (TBaseDbXMLSconetZEM* base = BaseZEM()) base->AjouterEtablissement(etablissement);
  return nullptr;
}

// Links a division to a formation. Both must be transferred before it, the division above all,
// since its transfer deletes the links it had.
PErreurStatut TArticleDbSconetBEEStructMEFAppartenanceZEM::Transferer() {
  namespace L = WinRelationDivisionMEFGEP;
  // The formations of a group are the groups' classes' own.
  if (LireBooleen(AppartenanceEstGroupe)) return nullptr;
  std::uint32_t formation = 0, division = 0;
  if (!Staging(ClasseTArticleDbSconetBEENomencMEF, AppartenanceMEF, formation) ||
      !Staging(ClasseTArticleDbSconetBEEStructDivision, AppartenanceStructure, division))
    return ErreurTransfert();
  TRelationDivisionMEFGEP& l = *L::Unite().Tampon();
  L::InitialiserRelationDivisionMEFGEP(l);
  l.DivisionGEP = division;
  l.MEFGEP = formation;
  // The link carries nothing but its two ends, so finding it in place is as good as inserting it
  // and a repeated record does no harm.
  if (!L::InsererRelationDivisionMEFGEPCourante() &&
      !L::AllerALaRelationDivisionMEFGEP(division, formation))
    return ErreurTransfert();
  return nullptr;
}

// Same rules as for a division: a structure of an establishment unknown to the base is left out
// without an error, and a missing contract does not stop the transfer.
PErreurStatut TArticleDbSconetBEEStructGroupeZEM::Transferer() {
  namespace G = WinGroupeGEP;
  const std::uint32_t etablissement = EtablissementDeStructure(LireChaine(StructureRNE));
  if (etablissement == 0) return nullptr;
  std::uint32_t contrat = 0;
  Staging(ClasseTArticleDbSconetBEENomencContrat, StructureContrat, contrat);
  TGroupeGEP& g = *G::Unite().Tampon();
  G::InitialiserGroupeGEP(g);
  g.Etablissement = etablissement;
  g.Nom = Coupe(LireChaine(StructureCode), 16);
  g.Contrat = contrat;
  const std::string nom = g.Nom.str();
  // Order matters for the count set back to 0: the records that join divisions to groups raise it
  // one by one, so they must come after the groups, and the groups after the divisions whose
  // transfer removes the old parts.
  if (!G::InsererGroupeGEPCourant()) {
    // Found again: its parts went with their divisions, and the file's
    // classes of the group count its parts afresh.
    if (!G::AllerAuGroupeGEP(etablissement, nom) || !G::ModifierNbSousGroupeGroupeGEPCourant(0))
      return ErreurTransfert();
  }
  Correspondre(G::Unite().NumeroCourant());
  if (TBaseDbXMLSconetZEM* base = BaseZEM()) base->AjouterEtablissement(etablissement);
  return nullptr;
}

// Makes, for a division that takes part in a group, a part of that division, and links the part to
// both. Going to the division fills the buffer with its record, on which the part is modelled.
PErreurStatut TArticleDbSconetBEEStructDivisionsAppartenanceZEM::Transferer() {
  namespace D = WinDivisionGEP;
  namespace L = WinRelationGroupeDivisionGEP;
  std::uint32_t groupe = 0, division = 0;
  if (!Staging(ClasseTArticleDbSconetBEEStructGroupe, CompositionGroupe, groupe) ||
      !Staging(ClasseTArticleDbSconetBEEStructDivision, CompositionDivision, division) ||
      !D::Unite().AllerA(division))
    return ErreurTransfert();
  // The part of the division in the group: the division's record renamed.
  TDivisionGEP& p = *D::Unite().Tampon();
  // Division "6A" in group "ANG1" gives the part "6A ANG1", cut to 16 bytes. It is built before
  // the buffer's name is overwritten, as it needs the division's own name.
  const std::string nom =
      Coupe(p.Nom.str() + " " + std::string(WinGroupeGEP::NomGroupeGEP(groupe)), 16);
  // Inserting the changed buffer makes a new record; the division itself is not modified. What is
  // not set here, such as the contract and the establishment, is inherited from the division.
  p.Partie = true;
  p.Nom = nom;
  p.ProfPrincipal = 0;
  // Copied for the search, because `p` follows the buffer.
  const std::uint32_t etablissement = p.Etablissement;
  if (!D::InsererDivisionGEPCourante() && !D::AllerALaDivisionGEP(etablissement, true, nom))
    return ErreurTransfert();
  const std::uint32_t partie = D::Unite().NumeroCourant();
  // A part link already made is no failure.
  L::CreerRelationGroupeDivisionGEP(false, division, partie);
  // The count goes up only after the link to the group is made, so a link that is refused is not
  // counted.
  if (!L::CreerRelationGroupeDivisionGEP(true, groupe, partie) ||
      !WinGroupeGEP::IncrementerNbSousGroupeGroupeGEP(groupe))
    return ErreurTransfert();
  return nullptr;
}

// --- Students, their structures and options, their guardians ---------------------------

namespace {
// Fields of a student.
enum : int { EleveIdNational = 2, EleveIdEtab = 3, EleveNom = 4, ElevePrenom = 5, ElevePrenom2 = 6,
             ElevePrenom3 = 7, EleveDateNaiss = 8,
             EleveDoublement = 9, ElevePays = 11, EleveAccepteSMS = 12, EleveDateSortie = 14,
             EleveMel = 15, EleveRegime = 16, EleveAdresse = 20, EleveSexe = 23,
             EleveTelPortable = 24, ElevePaysNat = 25, EleveMEF = 26, EleveDepartementNaiss = 27,
             EleveCommuneNaiss = 28 };
// Fields of an address (a student's or a person's), of the geography and of the lists.
enum : int { AdresseLigne1 = 1, AdresseLigne2 = 2, AdresseCodePostal = 7, AdresseLibellePostal = 12 };
enum : int { PaysCode = 0, PaysLibelleLong = 2 };
enum : int { DepartementCode = 0 };
enum : int { RegimeCode = 0, RegimeCourt = 1, RegimeLong = 2 };
enum : int { ParenteCode = 0 };
// Fields of a structure and of an option of a student, of a link with a person, of a person.
enum : int { LienEleve = 0 };
enum : int { StructureDeEleveCode = 1, StructureDeEleveType = 2 };
enum : int { OptionNumero = 1, OptionMatiere = 3 };
enum : int { LienPersonne = 1, LienRespLegal = 2, LienParente = 3 };
enum : int { PersonneNom = 1, PersonnePrenom = 2, PersonneTelPersonnel = 3, PersonneTelPortable = 4,
             PersonneAccepteSMS = 5, PersonneTelProfessionnel = 6, PersonneMel = 7,
             PersonneAdresse = 10 };

// The record of that class whose number the field gives; none when missing.
TArticle* Designe(const TArticleDbXML& article, const TClasseArticle& classe, int champ) {
  // The field holds a number of the staging table, not of the base, and 0 there means no
  // reference. The record returned belongs to its table and must not be freed.
  TTableDbXML* table = article.TableDeClasse(classe);
  const std::uint32_t numero = article.LireCardinal(champ);
  return table && numero != 0 ? table->Article(numero) : nullptr;
}

// Accepts the null that Designe may return, so the two can be chained and a missing record reads
// as an empty text.
std::string ChampDe(const TArticle* article, int champ) {
  return article ? article->LireChaine(champ) : std::string();
}

// The number of the record of that class whose key is `cle`; 0 when none.
std::uint32_t NumeroDeCle(TBaseDbXML* base, const TClasseArticleDbXML& classe, const std::string& cle) {
  // The status is not passed on: callers learn of a failure only through the 0.
  PErreurStatut statut;
  return TConversionBaseDbXML::CleVersNumeroArticle(cle, classe, false, statut, base, false);
}

// Takes the student's staging number, the one the student's transfer notes when it finds a leaving
// date. Without a base of this kind nobody counts as having left.
bool EleveSorti(TBaseDbXMLSconetZEM* base, std::uint32_t eleve) {
  return base && base->EstEleveSorti(eleve);
}

}  // namespace

// The country alone does not make a place: with neither commune nor department, the student gets
// the place with an empty label if there is one, otherwise 0. `pays` here is the country of birth,
// a different field from the one Nationalite reads.
std::uint32_t TArticleDbSconetBEEEleveEleveZEM::LieuDeNaissance() {
  const std::string commune =
      ChampDe(Designe(*this, ClasseTArticleDbSconetBEEGeoCommune, EleveCommuneNaiss), CommuneLibelleLong);
  const std::string departement =
      ChampDe(Designe(*this, ClasseTArticleDbSconetBEEGeoDepartement, EleveDepartementNaiss),
              DepartementCode);
  const std::string pays =
      ChampDe(Designe(*this, ClasseTArticleDbSconetBEEGeoPaysNationalite, ElevePays), PaysCode);
  // A student born nowhere the files name has no place.
  if (commune.empty() && departement.empty()) {
    if (WinLieu::AllerAuLieuDeLibelle("")) return WinLieu::Unite().NumeroCourant();
    return 0;
  }
  // The names and the places made are those of the GEP students' reading.
  return LecteursGEPEleves::LieuDeNaissance(commune, departement, pays);
}

std::uint32_t TArticleDbSconetBEEEleveEleveZEM::Nationalite() {
  namespace P = WinPays;
  const TArticle* pays = Designe(*this, ClasseTArticleDbSconetBEEGeoPaysNationalite, ElevePaysNat);
  if (!pays) return 0;
  const std::string libelle = pays->LireChaine(PaysLibelleLong);
  // Tries to create the country, then to find it by name, then by nationality. Whichever succeeds
  // first leaves that country current, and its number is the result.
  if (P::CreerPays(libelle, libelle, pays->LireChaine(PaysCode)) || P::AllerAuPaysDeNom(libelle) ||
      P::AllerAuPaysDeNationalite(libelle))
    return P::Unite().NumeroCourant();
  return 0;
}

// Never fails: a regime that is missing, or can neither be inserted nor found, gives the default
// one.
std::uint32_t TArticleDbSconetBEEEleveEleveZEM::Regime() {
  namespace G = WinRegime;
  const TArticle* regime = Designe(*this, ClasseTArticleDbSconetBEENomencRegime, EleveRegime);
  if (!regime) return G::NumeroRegimeParDefaut();
  TRegime& r = *G::Unite().Tampon();
  G::InitialiserRegime(r);
  // Cut before use so that the search by long label compares the text as stored. A regime found
  // again keeps its short label and its code.
  const std::string libelle = Coupe(regime->LireChaine(RegimeLong), 40);
  r.LibelleLong = libelle;
  r.LibelleCourt = Coupe(regime->LireChaine(RegimeCourt), 10);
  r.CodeGEP = Coupe(regime->LireChaine(RegimeCode), 2);
  if (G::InsererRegimeCourant() || G::AllerAuRegimeDeLibelleLong(libelle))
    return G::Unite().NumeroCourant();
  return G::NumeroRegimeParDefaut();
}

PErreurStatut TArticleDbSconetBEEEleveEleveZEM::Transferer() {
  namespace EG = WinEleveGEP;
  TBaseDbXMLSconetZEM* base = BaseZEM();
  // A date that could not be read is 0 as well, so such a student is treated as present. The
  // student who has left is noted by staging number, which lets the records of structures, options
  // and guardians skip it instead of failing on a student without a base number.
  if (LireDateHeure(EleveDateSortie) != 0) {
    if (base) base->AjouterEleveSorti(Numero());
    return nullptr;
  }
  // Filled in a local record, not in the table's buffer, because the search for a student already
  // present moves the current record before these values are used.
  TEleveGEP lu;
  EG::InitialiserEleveGEP(lu);
  lu.Nom = LireChaine(EleveNom);
  lu.Prenom = LireChaine(ElevePrenom);
  lu.Prenom2 = LireChaine(ElevePrenom2);
  lu.Prenom3 = LireChaine(ElevePrenom3);
  lu.NumeroNational = LireChaine(EleveIdNational);
  lu.NumeroDansEtablissement = LireChaine(EleveIdEtab);
  lu.Date = LireDateHeure(EleveDateNaiss);
  // "2" gives true; any other text, an empty one included, gives false.
  lu.Sexe = LireChaine(EleveSexe) == "2";
  lu.Lieu = LieuDeNaissance();
  lu.Nationalite = Nationalite();
  lu.Redoublant = LireChaine(EleveDoublement) != "0";
  std::uint32_t formation = 0;
  // An unknown formation does not refuse the student, who gets the default formation instead.
  lu.MEFGEP = Staging(ClasseTArticleDbSconetBEENomencMEF, EleveMEF, formation)
                  ? formation
                  : WinMEFGEP::NumeroMEFGEPParDefaut();
  lu.Regime = Regime();
  lu.Telephone = ArticlesDbSconetZEM::ChiffresSeuls(LireChaine(EleveTelPortable));
  lu.AvecSMS = LireChaine(EleveAccepteSMS) == "1";
  lu.EMail = LireChaine(EleveMel);
  if (const TArticle* adresse = Designe(*this, ClasseTArticleDbSconetBEEEleveAdresse, EleveAdresse)) {
    lu.Adresse1 = adresse->LireChaine(AdresseLigne1);
    lu.Adresse2 = adresse->LireChaine(AdresseLigne2);
    lu.CodePostal = adresse->LireChaine(AdresseCodePostal);
    // The town is looked up first and created if absent, under the label cut to 30 bytes, so that
    // a long name is found again next time. An empty label leaves the town as initialised.
    if (const std::string ville = Coupe(adresse->LireChaine(AdresseLibellePostal), 30); !ville.empty())
      if (WinVille::AllerALaVilleDeLibelle(ville) || WinVille::CreerVille(ville))
        lu.Ville = WinVille::Unite().NumeroCourant();
  }
  // Gives the reference a set to bind to when there is no base of this kind.
  static const std::unordered_set<std::uint32_t> aucun;
  const std::unordered_set<std::uint32_t>& dejaLus = base ? base->ElevesTransferes : aucun;
  // The search receives the students this run has already brought in. When it finds one, that
  // student is the current record, on which the setters below rely.
  std::uint32_t eleve = GEPdeDBF::EleveGEPDejaPresent(lu, dejaLus);
  if (eleve != 0) {
    // A copy, since the setters change the buffer it is compared through. Name, first name and
    // date are written only when they differ from the file's.
    const TEleveGEP avant = *EG::Unite().Tampon();
    if (avant.Nom != lu.Nom) EG::ModifierNomEleveGEPCourant(lu.Nom.str());
    if (avant.Prenom != lu.Prenom) EG::ModifierPrenomEleveGEPCourant(lu.Prenom.str());
    if (avant.Date != lu.Date) EG::ModifierDateEleveGEPCourant(lu.Date);
    EG::ModifierPrenom2EleveGEPCourant(lu.Prenom2.str());
    EG::ModifierPrenom3EleveGEPCourant(lu.Prenom3.str());
    EG::ModifierNumeroDansEtablissementEleveGEPCourant(lu.NumeroDansEtablissement.str());
    EG::ModifierResponsablesEleveGEPEleveGEPCourant(0);
    EG::ModifierNumeroNationalEleveGEPCourant(lu.NumeroNational.str());
    EG::ModifierLieuEleveGEPCourant(lu.Lieu);
    EG::ModifierNationaliteEleveGEPCourant(lu.Nationalite);
    EG::ModifierSexeEleveGEPCourant(lu.Sexe);
    EG::ModifierMEFGEPInfoAnneeEleveGEPCourant(0);
    EG::ModifierRedoublantEleveGEPCourant(lu.Redoublant);
    EG::ModifierMEFGEPEleveGEPCourant(lu.MEFGEP);
    EG::ModifierRegimeEleveGEPCourant(lu.Regime);
    EG::ModifierTelephoneEleveGEPCourant(lu.Telephone.str());
    EG::ModifierAvecSMSEleveGEPCourant(lu.AvecSMS);
    EG::ModifierAdresse1EleveGEPCourant(lu.Adresse1.str());
    EG::ModifierAdresse2EleveGEPCourant(lu.Adresse2.str());
    EG::ModifierCodePostalEleveGEPCourant(lu.CodePostal.str());
    EG::ModifierVilleEleveGEPCourant(lu.Ville);
    EG::ModifierEMailEleveGEPCourant(lu.EMail.str());
    // The file's structures and options make its groups and options again;
    // its division stays unless a structure gives another.
    WinRelationGroupeEleveGEP::ParcourirGroupesGEPDEleveGEP(
        eleve, &WinRelationGroupeEleveGEP::SupprimerRelationCouranteParAction);
    WinRelationMatiereEleveGEP::ParcourirMatieresGEPDEleveGEP(
        eleve, &WinRelationMatiereEleveGEP::SupprimerRelationMatiereEleveGEPCouranteAction);
  } else {
    *EG::Unite().Tampon() = lu;
    // Leaves before any number is noted, so a student who was refused is not counted as
    // transferred.
    if (!EG::InsererEleveGEPCourant()) return ErreurTransfert();
    eleve = EG::Unite().NumeroCourant();
  }
  // From here on the structures, options and guardians of the file can find the student, which is
  // why they must be transferred later.
  Correspondre(eleve);
  if (base) base->ElevesTransferes.insert(eleve);
  // The guardians file links the student afresh.
  namespace P = WinResponsablesEleveGEP;
  // The old set of guardians is deleted only when the guardians file is among those selected,
  // because its links are what make the set again.
  if (base && base->EstFichierSelectionne<TFichierXMLSconetResponsable>() &&
      P::AllerAuResponsablesEleveGEPDeNumeroEREGEP(eleve))
    P::Unite().SupprimerCourant(false);
  return nullptr;
}

PErreurStatut TArticleDbSconetBEEEleveStructuresZEM::Transferer() {
  TBaseDbXMLSconetZEM* base = BaseZEM();
  // Tested before Staging: a student who has left has no base number, and the search for one would
  // turn a normal case into an error.
  if (EleveSorti(base, LireCardinal(LienEleve))) return nullptr;
  std::uint32_t eleve = 0;
  if (!Staging(ClasseTArticleDbSconetBEEEleveEleve, LienEleve, eleve)) return ErreurTransfert();
  const std::string code = LireChaine(StructureDeEleveCode);
  // "G" means a group; any other type, an empty one included, is treated as a division.
  if (LireChaine(StructureDeEleveType) != "G") {
    std::uint32_t division = 0;
    // The structure is given by its code and not by a reference already resolved, so it takes two
    // steps: from the code to the staging number, then from that to the base number. Either one
    // missing is an error.
    const std::uint32_t numero = NumeroDeCle(base, ClasseTArticleDbSconetBEEStructDivision, code);
    if (numero == 0 || !Correspondance(ClasseTArticleDbSconetBEEStructDivision, numero, division) ||
        !WinEleveGEP::AllerAuEleveGEP(eleve) ||
        (WinEleveGEP::Unite().Tampon()->DivisionGEP != division &&
         !WinEleveGEP::ModifierDivisionGEPEleveGEPCourant(division)))
      return ErreurTransfert();
    return nullptr;
  }
  std::uint32_t groupe = 0;
  const std::uint32_t numero = NumeroDeCle(base, ClasseTArticleDbSconetBEEStructGroupe, code);
  if (numero == 0 || !Correspondance(ClasseTArticleDbSconetBEEStructGroupe, numero, groupe))
    return ErreurTransfert();
  // A student already in the group is accepted, so a repeated record is not an error.
  if (!WinRelationGroupeEleveGEP::CreerRelationGroupeEleveGEP(eleve, groupe) &&
      !WinRelationGroupeEleveGEP::AllerALaRelationGroupeEleveGEP(eleve, groupe))
    return ErreurTransfert();
  return nullptr;
}

PErreurStatut TArticleDbSconetBEEEleveOptionEleveZEM::Transferer() {
  if (EleveSorti(BaseZEM(), LireCardinal(LienEleve))) return nullptr;
  // The creation stands last in the chain, so nothing is written when the student, the subject or
  // the rank is wrong. Rank "12" passes; "0", "13" and an empty text are refused.
  std::uint32_t eleve = 0, matiere = 0;
  int rang = 0;
  // A rank that is no integer is refused like one above the twelve options.
  if (!Staging(ClasseTArticleDbSconetBEEEleveEleve, LienEleve, eleve) ||
      !Staging(ClasseTArticleDbSconetBEENomencMatiere, OptionMatiere, matiere) ||
      !TryStrToInt(LireChaine(OptionNumero), rang) || rang < 1 || rang > 12 ||
      !WinRelationMatiereEleveGEP::CreerRelationMatiereEleveGEP(rang, eleve, matiere))
    return ErreurTransfert();
  return nullptr;
}

// Chosen by the code of the relationship in the link, since the person's own record is not asked.
// The default is kept for a missing relationship, an unlisted code, or a label the base does not
// have.
std::uint32_t TArticleDbSconetBEERespResponsableEleveZEM::Civilite() {
  namespace C = WinCivilite;
  std::uint32_t civilite = C::NumeroCiviliteParDefaut();
  const TArticle* parente = Designe(*this, ClasseTArticleDbSconetBEENomencLienParente, LienParente);
  if (!parente) return civilite;
  const std::string code = parente->LireChaine(ParenteCode);
  const char* cle = code == "1"   ? "WinCivilite/DefautM"
                    : code == "2" ? "WinCivilite/DefautMme"
                    : code == "0" ? "WinCivilite/DefautMEtMme"
                                  : nullptr;
  // Searched by the translated label cut to 5 bytes, so the result depends on the language's texts
  // matching the civilities of the base.
  if (cle && C::AllerALaCiviliteDeLibelle(Coupe(Traduction::Traduire(cle), 5)))
    civilite = C::Unite().NumeroCourant();
  return civilite;
}

std::uint32_t TArticleDbSconetBEERespResponsableEleveZEM::ResponsableGEP() {
  namespace R = WinResponsableGEP;
  std::uint32_t responsable = 0;
  // A person linked to two students is met twice: the first link makes the guardian, and the
  // second finds its number here and makes no other.
  if (Staging(ClasseTArticleDbSconetBEERespPersonne, LienPersonne, responsable)) return responsable;
  const TArticle* personne = Designe(*this, ClasseTArticleDbSconetBEERespPersonne, LienPersonne);
  if (!personne) return 0;
  TResponsableGEP lu;
  R::InitialiserResponsableGEP(lu);
  lu.Nom = personne->LireChaine(PersonneNom);
  lu.Prenoms = personne->LireChaine(PersonnePrenom);
  lu.EMail = personne->LireChaine(PersonneMel);
  lu.Telephone = ArticlesDbSconetZEM::ChiffresSeuls(personne->LireChaine(PersonneTelPersonnel));
  lu.TelephonePortable = ArticlesDbSconetZEM::ChiffresSeuls(personne->LireChaine(PersonneTelPortable));
  lu.AutreTelephone =
      ArticlesDbSconetZEM::ChiffresSeuls(personne->LireChaine(PersonneTelProfessionnel));
  lu.AvecSMS = personne->LireChaine(PersonneAccepteSMS) == "1";
  // Comes from the link being transferred, so for a person with several links the first one
  // transferred decides.
  lu.Civilite = Civilite();
  // Without an address, the address fields stay as initialised and the guardian is made all the
  // same.
  if (TTableDbXML* adresses = TableDeClasse(ClasseTArticleDbSconetBEERespAdresse))
    if (const std::uint32_t n = personne->LireCardinal(PersonneAdresse); n != 0)
      if (const TArticle* adresse = adresses->Article(n)) {
        lu.Adresse1 = adresse->LireChaine(AdresseLigne1);
        lu.Adresse2 = adresse->LireChaine(AdresseLigne2);
        lu.CodePostal = adresse->LireChaine(AdresseCodePostal);
        lu.Ville = adresse->LireChaine(AdresseLibellePostal);
      }
  *R::Unite().Tampon() = lu;
  if (R::InsererResponsableGEPCourant()) {
    responsable = R::Unite().NumeroCourant();
  } else {
    // The same names at the same first address: that guardian, whatever its civility.
    WinCivilite::ParcourirCivilites(0, [&] {
      // The search requires a civility, so those of the base are tried in turn. Returning true
      // ends the walk at the first match; when none matches, `responsable` stays 0 and the caller
      // reports the error.
      if (!R::AllerAuResponsableGEPDeNom(lu.Nom.vue(), lu.Prenoms.vue(), lu.Adresse1.vue(),
                                         WinCivilite::Unite().NumeroCourant()))
        return false;
      ArticlesDbSconetZEM::MettreAJourResponsableGEP(lu);
      responsable = R::Unite().NumeroCourant();
      return true;
    });
  }
  // Persons have no transfer of their own, so their number is noted here by hand; without it, the
  // next link to the same person would try to insert the guardian again. A failure is not noted.
  if (responsable != 0)
    if (TTableDbXML* personnes = TableDeClasse(ClasseTArticleDbSconetBEERespPersonne))
      personnes->SetCorrespondance(LireCardinal(LienPersonne), responsable);
  return responsable;
}

PErreurStatut TArticleDbSconetBEERespResponsableEleveZEM::Transferer() {
  namespace P = WinResponsablesEleveGEP;
  const std::string legal = LireChaine(LienRespLegal);
  // Tested before the guardian is made, so a person linked only in these ways does not enter the
  // base.
  if (legal == "0" || EleveSorti(BaseZEM(), LireCardinal(LienEleve))) return nullptr;
  // The guardian is made before the student is looked up, so it remains in the base even when the
  // student turns out to be missing.
  const std::uint32_t responsable = ResponsableGEP();
  std::uint32_t eleve = 0;
  if (responsable == 0 || !Staging(ClasseTArticleDbSconetBEEEleveEleve, LienEleve, eleve))
    return ErreurTransfert();
  P::InitialiserResponsablesEleveGEP(*P::Unite().Tampon());
  // A student has one set of guardians. It is reached when it exists, otherwise created and then
  // reached, because the setters below act on the current record.
  if (!P::AllerAuResponsablesEleveGEPDeNumeroEREGEP(eleve) &&
      !(P::CreerResponsablesEleveGEP(eleve) && P::AllerAuResponsablesEleveGEPDeNumeroEREGEP(eleve)))
    return ErreurTransfert();
  // "1" and "2" choose the place in the set, and a later link with the same value replaces the
  // earlier one. Any other value fills no place, though the guardian and the set exist by then.
  if (legal == "1") P::ModifierResponsableGEP1ResponsablesEleveGEPCourant(responsable);
  else if (legal == "2") P::ModifierResponsableGEP2ResponsablesEleveGEPCourant(responsable);
  // The student must point back to its set; the number is compared first so that a second guardian
  // causes no needless change.
  const std::uint32_t ensemble = P::Unite().NumeroCourant();
  if (WinEleveGEP::AllerAuEleveGEP(eleve) &&
      WinEleveGEP::Unite().Tampon()->ResponsablesEleveGEP != ensemble)
    WinEleveGEP::ModifierResponsablesEleveGEPEleveGEPCourant(ensemble);
  return nullptr;
}

}  // namespace zem
