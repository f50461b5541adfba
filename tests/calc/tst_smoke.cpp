#include "calc/calculation_run.h"
#include "calc/friction_loss.h"
#include "calc/numeric_text.h"
#include <QtTest>
#include <cstdio>
class Smoke : public QObject { Q_OBJECT
private slots:
 void run() {
   float Re=0,u=0,f=0; calc::FrictionLossOutcome o;
   float E = calc::FrictionLoss(2,0.0276f,1000,0.001f,1e-6f,Re,u,10,f,&o);
   std::printf("u=%.9g Re=%.9g f=%.9g E=%.9g updates=%d\n",u,Re,f,E,o.updates);
   E = calc::FrictionLoss(0.05f,0.0276f,1000,0.05f,1e-6f,Re,u,10,f,&o);
   std::printf("u=%.9g Re=%.9g E=%.9g\n",u,Re,E);
   calc::RunInput in; in.roughness="0.001"; in.diameter="27.6"; in.density="1000"; in.viscosity="1"; in.flow="2"; in.length="10"; in.tubes="0"; in.height="0";
   auto r = calc::CalculationRun(in);
   std::printf("%s\n[%s]\n", qPrintable(r.report), qPrintable(r.listEntry));
 }
};
QTEST_GUILESS_MAIN(Smoke)
#include "tst_smoke.moc"
