/*
 * Describes the table of GEP services, each one a subject taught to a group or a division, and
 * gives the searches and walks over it. Walks that match the start of an index follow that index;
 * the others go through ParcourirFiltre, which collects the numbers and then visits them. In both
 * cases the service is made current and the action reads it from the unit's buffer. Initialiser
 * also hands functions of this unit to the teacher-subject relation and to the forecast, which
 * reach the imported services through them, so it has to run before they need these.
 */
#include "exchange/gep/tables/WinServiceGEP.h"

#include <iterator>
#include <utility>
#include <vector>

#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "model/forecast/WinServicePrev.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/services/WinRelationProfMatiere.h"

namespace zem::WinServiceGEP {

namespace {

using S = TServiceGEP;

// Asked for at each call, with nothing kept here. It serves old files without the field, new
// records and the repair of a wrong establishment.
std::uint32_t EtablissementPrincipal() { return UniteTable::NumeroParDefautDe("ETABLISSEMENT"); }

// Completes a record read from a layout that has no establishment. It looks at none of the raw
// bytes and refuses no record.
bool DansLePrincipal(const std::uint8_t*, S& s) {
  s.Etablissement = EtablissementPrincipal();
  return true;
}

// The fields every layout of the base file holds at the same offsets.
void ChampsCommuns(TDescripteur<S>& t) {
  // TypeGroupe takes the byte at 4, Matricule 5 to 10 and NumeroAgent 11 to 21; two zero bytes
  // then bring the references to 24. From there the fields take four bytes each up to 60, where
  // two single bytes and two zero bytes end the common part at 64.
  t.Champ(&S::Ident, 0)
      .Champ(&S::TypeGroupe, 4)
      .Champ(&S::Matricule, 5)
      .Champ(&S::NumeroAgent, 11)
      .Zeros(22, 2)
      .Champ(&S::ModaliteGEP, 24)
      .Champ(&S::MatiereGEP, 28)
      .Champ(&S::ProfesseurGEP, 32)
      .Champ(&S::GroupeGEP, 36)
      .Champ(&S::DisciplineGEP, 40)
      .Champ(&S::DureeEnseignee, 44)
      .Champ(&S::DureeEnseignementGroupe, 48)
      .Champ(&S::DureeCoursPlaces, 52)
      .Champ(&S::DureePonderee, 56)
      .Champ(&S::ModaliteDElection, 60)
      .Champ(&S::Traite, 61)
      .Zeros(62, 2);
}

TDescriptionTable Description() {
  TDescripteur<S> t("SERVICEGEP", CodeTable, "ServiceGEP", "ServiceGEP", "le serviceGEP");
  t.TableGEP();
  // The modality, the kind and the group or division have no modifier here: they are part of what
  // identifies the service.
  t.Modificateur(ChampMatiereGEP, &S::MatiereGEP)
      .Modificateur(ChampProfesseurGEP, &S::ProfesseurGEP)
      .Modificateur(ChampDisciplineGEP, &S::DisciplineGEP)
      .Modificateur(ChampTraite, &S::Traite)
      .Modificateur(ChampEtablissement, &S::Etablissement,
                    TOptionsModificateur{.Mot = "ETABLISSEMENT"});
  // A service has nothing to fall back on for its modality, its subject and
  // its group or division: a wrong one is deleted, and so are the services
  // of one that goes (a GEP teacher's too). A service read without modality
  // ("MOCOCO" blank) has none, the modalities having no default record:
  // none is a modality it keeps through the saving of the base.
  t.Reference(&S::ModaliteGEP, "NumeroModalite", "MODALITEGEP",
              {.PeutEtreVide = true,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinModaliteGEP::DecrireCode}});
  // None is not allowed for a subject, unlike for the modality above and the teacher below.
  t.Reference(&S::MatiereGEP, "NumeroMatiere", "MATIEREGEP",
              {.Champ = ChampMatiereGEP,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinMatiereGEP::DecrireMatricule, WinMatiereGEP::DecrireCode,
                                     WinMatiereGEP::DecrireLibelle,
                                     WinMatiereGEP::DecrireLibelleLong}});
  // A service may be without teacher from the start, but it does not become so through a deletion:
  // it goes with its teacher.
  t.Reference(&S::ProfesseurGEP, "NumeroProfesseur", "PROFESSEURGEP",
              {.PeutEtreVide = true,
               .Champ = ChampProfesseurGEP,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinProfesseurGEP::DecrireNumeroIndividu,
                                     WinProfesseurGEP::DecrireDisciplineGEP,
                                     WinProfesseurGEP::DecrireNom, WinProfesseurGEP::DecrirePrenom}});
  // The group or the division names its own field in the checks' messages
  // (below); the discipline and the establishment, checked after it, too.
  t.ReferenceSelonGenre(&S::GroupeGEP, "NumeroGroupe", &S::TypeGroupe,
                        {"DIVISIONGEP", "GROUPEGEP"},
                        {.NonVerifiee = true, .Suppression = TSuppression::Supprimer});
  // The check is left to VerifierAutres below, which keeps the order of the messages. A discipline
  // that goes leaves 0 in the service, and PourLePrevisionnel then takes the teacher's discipline
  // instead.
  t.Reference(&S::DisciplineGEP, "NumeroDiscipline", "DISCIPLINEGEP",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampDisciplineGEP,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {WinDisciplineGEP::DecrireNom,
                                     WinDisciplineGEP::DecrireLibelle}});
  // This one falls back on the default establishment, both when its record is deleted and when the
  // check below finds it wrong.
  t.Reference(&S::Etablissement, "NumeroEtablissement", "ETABLISSEMENT",
              {.NonVerifiee = true,
               .Champ = ChampEtablissement,
               .Suppression = TSuppression::RetablirParDefaut});
  // The current layout is the common part followed by the establishment at 64.
  t.Disposition(TailleFichier);
  ChampsCommuns(t);
  t.Champ(&S::Etablissement, 64);
  // Files before version 11 stop after the common part, so the establishment is filled in once the
  // record is decoded.
  t.Disposition(64, AvantVersion(11));
  ChampsCommuns(t);
  t.ApresDecodage(&DansLePrincipal);
  // An election modality beyond those known is kept as it stands (shown
  // "??"): only the references decide whether the service is read.
  t.DispositionAncienFormat(60, AvantVersion(10))
      .Champ(&S::TypeGroupe, 0)
      .Champ(&S::Matricule, 1)
      .Champ(&S::NumeroAgent, 7)
      .Correspondance(&S::ModaliteGEP, 20, TCopieAbsente::Refuser)
      .Correspondance(&S::MatiereGEP, 24, TCopieAbsente::Refuser)
      .Correspondance(&S::ProfesseurGEP, 28, TCopieAbsente::Refuser)
      .Correspondance(&S::GroupeGEP, 32, TCopieAbsente::Refuser)
      .Correspondance(&S::DisciplineGEP, 36, TCopieAbsente::Vider)
      .Champ(&S::DureeEnseignee, 40)
      .Champ(&S::DureeEnseignementGroupe, 44)
      .Champ(&S::DureeCoursPlaces, 48)
      .Champ(&S::DureePonderee, 52)
      .Champ(&S::ModaliteDElection, 56)
      .Champ(&S::Traite, 57)
      .ApresDecodage(&DansLePrincipal);

  // TypeGroupe comes before the number because the number alone is ambiguous: group 5 and division
  // 5 are records of two different tables. The walk of a subject needs the first segment alone,
  // the walk of a subject and its target all three.
  t.Index(IndexMatiere, false)
      .Segment(&S::MatiereGEP, Comparai::ComparaisonCardinaux)
      .Segment(&S::TypeGroupe, Comparai::ComparaisonBooleens)
      .Segment(&S::GroupeGEP, Comparai::ComparaisonCardinaux);
  // The establishment comes first, so its services form one run of the index. Two services may
  // differ by the election modality alone.
  t.Index(IndexCle, true)
      .Segment(&S::Etablissement, Comparai::ComparaisonCardinaux)
      .Segment(&S::ProfesseurGEP, Comparai::ComparaisonCardinaux)
      .Segment(&S::TypeGroupe, Comparai::ComparaisonBooleens)
      .Segment(&S::GroupeGEP, Comparai::ComparaisonCardinaux)
      .Segment(&S::MatiereGEP, Comparai::ComparaisonCardinaux)
      .Segment(&S::ModaliteGEP, Comparai::ComparaisonCardinaux)
      .Segment(&S::ModaliteDElection, Comparai::ComparaisonCaracteres);
  // A number is unique within its establishment, and two establishments may use the same one.
  t.Index(IndexMatricule, true)
      .Segment(&S::Etablissement, Comparai::ComparaisonCardinaux)
      .Segment(&S::Matricule, Comparai::ComparaisonString);
  // Neither the teacher nor the establishment is in this key, so services that differ by these
  // alone stand side by side; hence it is not unique.
  t.Index(IndexSansProfesseur, false)
      .Segment(&S::MatiereGEP, Comparai::ComparaisonCardinaux)
      .Segment(&S::ModaliteGEP, Comparai::ComparaisonCardinaux)
      .Segment(&S::TypeGroupe, Comparai::ComparaisonBooleens)
      .Segment(&S::GroupeGEP, Comparai::ComparaisonCardinaux)
      .Segment(&S::ModaliteDElection, Comparai::ComparaisonCaracteres);

  t.Decrire(DecrireTypeGroupe, "TypeGroupe", &S::TypeGroupe)
      .Decrire(DecrireMatricule, "Matricule", &S::Matricule)
      .Decrire(DecrireNumeroAgent, "NumeroAgent", &S::NumeroAgent)
      .Decrire(DecrireModaliteGEP, "ModaliteGEP", &S::ModaliteGEP)
      .Decrire(DecrireMatiereGEP, "MatiereGEP", &S::MatiereGEP)
      .Decrire(DecrireProfesseurGEP, "ProfesseurGEP", &S::ProfesseurGEP)
      .Decrire(DecrireGroupeGEP, "GroupeGEP", &S::GroupeGEP)
      .Decrire(DecrireDisciplineGEP, "DisciplineGEP", &S::DisciplineGEP)
      .Decrire(DecrireDureeEnseignee, "DureeEnseignee", &S::DureeEnseignee)
      .Decrire(DecrireDureeEnseignementGroupe, "DureeEnseignementGroupe",
               &S::DureeEnseignementGroupe)
      .Decrire(DecrireDureeCoursPlaces, "DureeCoursPlaces", &S::DureeCoursPlaces)
      .Decrire(DecrireDureePonderee, "DureePonderee", &S::DureePonderee)
      .DecrireTexte(DecrireModaliteDElection, "ModaliteDElection",
                    [](const S& s) { return TexteModaliteDElection(s.ModaliteDElection); })
      .Decrire(DecrireTraite, "Traite", &S::Traite)
      .DecrireTexte(DecrireEtablissement, "Etablissement", [](const S& s) {
        return UniteTable::LibelleDans("ETABLISSEMENT", s.Etablissement);
      });
  // The group or the division is named after what it is.
  for (TChampDecrit& c : t.D.Champs)
    if (c.Numero == DecrireGroupeGEP)
      c.NomSelon = [](const void* a) {
        return static_cast<const S*>(a)->TypeGroupe ? std::string("GroupeGEP")
                                                    : std::string("DivisionGEP");
      };
  t.D.ChampsLibelle = {DecrireMatricule};
  // A service created without an establishment belongs to the default one.
  t.D.Initialiser = [](void* a) { static_cast<S*>(a)->Etablissement = EtablissementPrincipal(); };
  // The rules are joined by &&, so one that answers false keeps those after it from running. The
  // kind is read first because the first message depends on it.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    TTableDe<S>& u = Unite();
    const bool groupe = u.Tampon()->TypeGroupe;
    return u.VerifierRegle(
               groupe ? "NumeroGroupe incorrect pour le serviceGEP "
                      : "NumeroDivision incorrect pour le serviceGEP ",
               {0},
               [] {
                 // The same number is looked up in one table or the other according to the kind.
                 // No repair is passed for this rule, as no group or division can stand in for the
                 // right one.
                 const S& s = *Unite().Tampon();
                 return s.TypeGroupe ? WinGroupeGEP::ExisteGroupeGEP(s.GroupeGEP)
                                     : WinDivisionGEP::ExisteDivisionGEP(s.GroupeGEP);
               },
               {}, corriger, signaler) &&
           u.VerifierRegle(
               "NumeroDiscipline incorrect pour le serviceGEP ", {0},
               [] {
                 // 0 means no discipline and passes. The repair writes 0, so a repaired service
                 // meets the rule.
                 const std::uint32_t d = Unite().Tampon()->DisciplineGEP;
                 return d == 0 || WinDisciplineGEP::ExisteDisciplineGEP(d);
               },
               [] { ModifierDisciplineGEPServiceGEPCourant(0); }, corriger, signaler) &&
           u.VerifierRegle(
               "NumeroEtablissement incorrect pour le service GEP ", {0},
               [] { return UniteTable::ExisteDans("ETABLISSEMENT", Unite().Tampon()->Etablissement); },
               [] { ModifierEtablissementServiceGEPCourant(EtablissementPrincipal()); }, corriger,
               signaler);
  };
  // A merged service whose key is taken is the target's of the same key,
  // else of the same number in its establishment.
  t.D.ClesDeFusion = {IndexCle, IndexMatricule};
  // The courses made of it lose their link to it.
  t.Cascade("RELATIONCOURSSERVICEGEP.NumeroServiceGEP");
  return std::move(t).Description();
}

// The services of a view's index for which `garder` answers true, in the
// index's order; collected first, each made current until an action answers
// true; position kept.
bool ParcourirFiltre(std::uint32_t index, const std::function<bool(const S&)>& garder,
                     const std::function<bool()>& action) {
  TTableDe<S>& u = Unite();
  // A table that is not open gives the same answer as a walk that no action stopped.
  if (!u.Handle()) return false;
  std::vector<std::uint32_t> numeros;
  const TVueTable<S> vue = u.Vue();
  // The cursor has done its work before the first action runs, so an action may delete or change
  // services without disturbing it.
  for (TCurseurTable<S> c = vue.Curseur(index); c.Suivant();)
    if (garder(*c)) numeros.push_back(c.Numero());
  // Puts the position back on both ways out, whether an action stops the walk or the list runs
  // out.
  TGardePosition garde(u);
  // A service that can no longer be reached, deleted by an earlier action for instance, is passed
  // over without running the action.
  for (const std::uint32_t n : numeros)
    if (u.AllerA(n) && action()) return true;
  return false;
}

// The services of a subject given to a group or a division (index 3) of
// an election modality.
bool ParcourirDeMatiereEtCible(std::uint32_t matiereGEP, bool groupe, std::uint32_t cible,
                               std::uint8_t modalite, const std::function<bool()>& action) {
  // The election modality is not in this index, so it is tested on each service once current. One
  // of another modality answers false, which lets the walk go on.
  return Unite().ParcourirLaCle(
      IndexMatiere,
      [&](S& s) {
        s.MatiereGEP = matiereGEP;
        s.TypeGroupe = groupe;
        s.GroupeGEP = cible;
      },
      [&](const S& s) {
        return s.MatiereGEP == matiereGEP && s.TypeGroupe == groupe && s.GroupeGEP == cible;
      },
      [&] { return Unite().Tampon()->ModaliteDElection == modalite && action(); });
}

}  // namespace

TTableDe<TServiceGEP>& Unite() {
  static TTableDe<TServiceGEP> unite(Description());
  return unite;
}

bool AllerAuServiceGEPDeCle(std::uint32_t etablissement, std::uint32_t professeurGEP,
                            bool typeGroupe, std::uint32_t groupeOuDivision,
                            std::uint32_t matiereGEP, std::uint32_t modaliteGEP,
                            std::uint8_t modaliteDElection) {
  // The seven values are the seven segments of the index, and each has to be set for the search to
  // mean one service. The kind tells whether the number given is a group or a division.
  return Unite().AllerALaCle(IndexCle, [&](S& s) {
    s.Etablissement = etablissement;
    s.ProfesseurGEP = professeurGEP;
    s.TypeGroupe = typeGroupe;
    s.GroupeGEP = groupeOuDivision;
    s.MatiereGEP = matiereGEP;
    s.ModaliteGEP = modaliteGEP;
    s.ModaliteDElection = modaliteDElection;
  });
}

bool AllerAuServiceGEPDeMatricule(std::uint32_t etablissement, std::string_view matricule) {
  // The establishment is needed as well, since the number alone may name services of several
  // establishments.
  return Unite().AllerALaCle(IndexMatricule, [&](S& s) {
    s.Etablissement = etablissement;
    s.Matricule = matricule;
  });
}

std::string TexteModaliteDElection(std::uint8_t modalite) {
  static const char* const Textes[] = {"SansModalite", "Sans",    "Obligatoire",
                                       "Facultative",  "Normale", "Extra"};
  return modalite < std::size(Textes) ? std::string(Textes[modalite]) : std::string("??");
}

std::string TexteModaliteDElectionServiceGEPCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return TexteModaliteDElection(Unite().Tampon()->ModaliteDElection);
}

std::string NomEtablissementServiceGEPCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return UniteTable::LibelleDans("ETABLISSEMENT", Unite().Tampon()->Etablissement);
}

bool ParcourirServicesGEPDeMatiereGEP(std::uint32_t matiereGEP,
                                      const std::function<bool()>& action) {
  // The subject is the first segment of this index, so its services follow each other and the
  // second function tells where they end.
  return Unite().ParcourirLaCle(
      IndexMatiere, [&](S& s) { s.MatiereGEP = matiereGEP; },
      [&](const S& s) { return s.MatiereGEP == matiereGEP; }, action);
}

bool ParcourirServicesGEPDeMatiereGEPCourante(const std::function<bool()>& action) {
  // The current number is read once, before the walk. An action that moves to another subject does
  // not change which services are visited.
  return ParcourirServicesGEPDeMatiereGEP(WinMatiereGEP::Unite().NumeroCourant(), action);
}

bool ParcourirServicesGEPDeProfesseurGEP(std::uint32_t professeurGEP,
                                         const std::function<bool()>& action) {
  // The teacher comes after the establishment in the key, so the services of one teacher may lie
  // in several runs of the index. The whole index is therefore filtered, and they come by
  // establishment, then by group or division.
  return ParcourirFiltre(
      IndexCle, [&](const S& s) { return s.ProfesseurGEP == professeurGEP; }, action);
}

bool ParcourirServicesGEPDeProfesseurGEPCourant(const std::function<bool()>& action) {
  return ParcourirServicesGEPDeProfesseurGEP(WinProfesseurGEP::Unite().NumeroCourant(), action);
}

bool ParcourirServicesGEPDeGroupeGEP(std::uint32_t groupeGEP, const std::function<bool()>& action) {
  // No index begins with the group, so the whole table is filtered. The test of the kind keeps out
  // the services of a division that has the same number.
  return ParcourirFiltre(
      0, [&](const S& s) { return s.TypeGroupe && s.GroupeGEP == groupeGEP; }, action);
}

bool ParcourirServicesGEPDeGroupeGEPCourant(const std::function<bool()>& action) {
  return ParcourirServicesGEPDeGroupeGEP(WinGroupeGEP::Unite().NumeroCourant(), action);
}

bool ParcourirServicesGEPDeDivisionGEP(std::uint32_t divisionGEP,
                                       const std::function<bool()>& action) {
  // The reverse test of the kind: for division 7, a service of group 7 is left out.
  return ParcourirFiltre(
      0, [&](const S& s) { return !s.TypeGroupe && s.GroupeGEP == divisionGEP; }, action);
}

bool ParcourirServicesGEPDeDivisionGEPCourante(const std::function<bool()>& action) {
  return ParcourirServicesGEPDeDivisionGEP(WinDivisionGEP::Unite().NumeroCourant(), action);
}

bool ParcourirServicesGEPDEtablissement(std::uint32_t etablissement,
                                        const std::function<bool()>& action) {
  // The establishment is the first segment of the key, so a single run of the index holds its
  // services and no filter is needed.
  return Unite().ParcourirLaCle(
      IndexCle, [&](S& s) { s.Etablissement = etablissement; },
      [&](const S& s) { return s.Etablissement == etablissement; }, action);
}

bool ParcourirServicesGEPDeMatiereEtDivision(std::uint32_t matiereGEP, std::uint8_t modalite,
                                             std::uint32_t divisionGEP,
                                             const std::function<bool()>& action) {
  namespace L = WinRelationGroupeDivisionGEP;
  // The nested walks below move in the services and in the links of groups and divisions; the two
  // guards put both positions back whatever the way out.
  TGardePosition garde(Unite());
  TGardePosition gardeLiens(L::Unite());
  // The services given to the whole division come first. When an action stops there, the groups
  // are not visited.
  if (ParcourirDeMatiereEtCible(matiereGEP, false, divisionGEP, modalite, action)) return true;
  // The groups of each part of the division, each part and each group
  // current in its table.
  return L::ParcourirPartiesDeDivisionGEP(divisionGEP, [&] {
    // Each level reads its number from the record that the level around it made current: the part
    // from the divisions, then the group from the groups. An answer of true goes up through each
    // level and ends the whole walk.
    return L::ParcourirGroupesGEPDeDivisionGEP(WinDivisionGEP::Unite().NumeroCourant(), [&] {
      return ParcourirDeMatiereEtCible(matiereGEP, true, WinGroupeGEP::Unite().NumeroCourant(),
                                       modalite, action);
    });
  });
}

bool SupprimerServiceGEPCourantParAction() {
  // Meant to be given to a walk, which goes on because the answer is false. The number of the next
  // service must not depend on the one deleted, which holds for ParcourirFiltre as it collects
  // first.
  SupprimerServiceGEPCourant(false);
  return false;
}

bool AjouterServiceGEPCourantALaListe(TListeNumeros& liste) {
  // Takes the list as an argument, so a walk needs it wrapped in a function that holds the list.
  Unite().AjouterCourantALaListe(liste);
  return false;
}

namespace {

// The current service as the forecast takes it in.
WinServicePrev::TServiceGEP PourLePrevisionnel() {
  // Needs a current service. The record is copied, so that the values stay the same if the calls
  // below change the buffer.
  const S s = *Unite().Tampon();
  WinServicePrev::TServiceGEP g;
  g.Numero = Unite().NumeroCourant();
  g.DeGroupe = s.TypeGroupe;
  g.MatiereGEP = s.MatiereGEP;
  // A service's own discipline goes first; with 0 there, the discipline of its GEP teacher is
  // taken.
  g.DisciplineGEP = s.DisciplineGEP != 0
                        ? s.DisciplineGEP
                        : WinProfesseurGEP::DisciplineGEPProfesseurGEP(s.ProfesseurGEP);
  g.ModaliteGEP = s.ModaliteGEP;
  g.DureeEnseignee = s.DureeEnseignee;
  // The group's teaching time, its size and its divisions are filled in for a group alone. For a
  // division they stay as the structure was created.
  if (s.TypeGroupe) {
    g.DureeEnseignementGroupe = s.DureeEnseignementGroupe;
    g.EffectifGroupe = WinGroupeGEP::Unite().Valeur(s.GroupeGEP, &TGroupeGEP::Effectif);
    // This walk starts from the current service, so the position must not have moved since the
    // copy above.
    WinRelationGroupeDivisionGEP::ParcourirDivisionsGEPDuServiceGEPCourant([&g] {
      g.DivisionsGEP.push_back(WinDivisionGEP::Unite().NumeroCourant());
      return false;
    });
  }
  return g;
}

// The subjects of the base that the services of a teacher's GEP teachers
// teach, each with the service's time taught.
std::vector<std::pair<std::uint32_t, std::uint32_t>> MatieresGEPDuProfesseur(
    std::uint32_t professeur) {
  // One entry per service, with no adding up: two services of 60 and 90 in the same subject give
  // two entries, and a caller wanting 150 has to sum them.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> matieres;
  // The outer walk makes each GEP teacher current, and the inner one relies on it to find that
  // teacher's services.
  WinRelationProfesseurProfesseurGEP::ParcourirProfesseursGEPDeProfesseur(professeur, [&] {
    ParcourirServicesGEPDeProfesseurGEPCourant([&] {
      const S& s = *Unite().Tampon();
      // The service names a subject of GEP, which is brought to the base's subject through their
      // relation. One that gives 0 has no subject to offer and is passed over.
      const std::uint32_t matiere = WinRelationMatiereMatiereGEP::MatiereDeMatiereGEP(s.MatiereGEP);
      // A negative time counts as 0. Converted as it stands to an unsigned number, -30 would
      // become 4294967266.
      if (matiere != 0)
        matieres.emplace_back(matiere, static_cast<std::uint32_t>(std::max(s.DureeEnseignee, 0)));
      return false;
    });
    return false;
  });
  return matieres;
}

}  // namespace

void Initialiser() {
  // The unit is reset before its functions are handed to the two other units.
  Unite().Reinitialiser();
  // A teacher whose courses give no subject takes those of its GEP services.
  WinRelationProfMatiere::Services.MatieresGEPDuProfesseur = &MatieresGEPDuProfesseur;
  // What the forecast takes of the imported services.
  WinServicePrev::Services.ExisteServicesGEP = [] { return NombreDeServicesGEP() != 0; };
  // Joins the two kinds of action: the walk calls one without argument, and the forecast expects
  // the service itself. Each service is converted while it is current, and the forecast's answer
  // goes back to the walk, true ending it.
  WinServicePrev::Services.ParcourirServicesGEPDeMatiereEtDivision =
      [](std::uint32_t matiereGEP, std::uint8_t modalite, std::uint32_t divisionGEP,
         const WinServicePrev::TActionServiceGEP& action) {
        return ParcourirServicesGEPDeMatiereEtDivision(
            matiereGEP, modalite, divisionGEP, [&action] { return action(PourLePrevisionnel()); });
      };
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinServiceGEP
